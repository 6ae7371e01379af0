// The reply every diagnosis view sends: a UIACKData with the answered
// screen's UIType and VisualId, built fresh for each user action, and the
// small text conversions the views share.
#pragma once

#include "UIRecords.h"

#include <QString>

#include <string>

inline QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Defaults (Action 0, ids -1, SensorIdFormat "Hex") with the screen's ids and the action.
inline UIACKData MakeReply(const QString& uiType, const QString& visualId, int action) {
    UIACKData reply;
    reply.UIType = uiType.toStdString();
    reply.VisualId = visualId.toStdString();
    reply.Action = action;
    return reply;
}

inline QString ReplyText(const UIACKData& reply) {
    return Utf8(reply.ToJson());
}

// Buttons show "&" only when it is doubled; the doubled form goes back as one "&".
inline QString ShownText(const QString& label) {
    QString shown = label;
    return shown.replace(QStringLiteral("&"), QStringLiteral("&&"));
}
inline QString UnshownText(const QString& shown) {
    QString label = shown;
    return label.replace(QStringLiteral("&&"), QStringLiteral("&"));
}
