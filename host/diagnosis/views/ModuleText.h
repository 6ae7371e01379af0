// The module's styled texts (HTML with inline styles) as the views show them.
#pragma once

#include <QRegularExpression>
#include <QString>

// The module sets proportional line heights below 100 % to keep its short
// texts compact; the toolkit applies them to every line of a paragraph, so a
// paragraph that wraps would print its lines over each other. Such heights
// are shown as 100 %.
inline QString ReadableModuleText(const QString& text) {
    static const QRegularExpression kLineHeight(QStringLiteral("line-height\\s*:\\s*(\\d+)%"));
    QString shown;
    int last = 0;
    QRegularExpressionMatchIterator matches = kLineHeight.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        shown += text.midRef(last, match.capturedStart() - last);
        shown += match.captured(1).toInt() < 100 ? QStringLiteral("line-height:100%") : match.captured(0);
        last = match.capturedEnd();
    }
    shown += text.midRef(last);
    return shown;
}
