#include "Trace.h"

namespace trace {

QString QualifiedName(const char* prettyFunction) {
    QString name = QString::fromLatin1(prettyFunction);
    // Drop the parameter list (the last top-level parenthesis group and what follows).
    int depth = 0;
    for (int i = name.size() - 1; i >= 0; --i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char(')')) {
            ++depth;
        } else if (c == QLatin1Char('(')) {
            if (--depth == 0) {
                name.truncate(i);
                break;
            }
        }
    }
    // Drop the return type: everything up to the last space outside brackets.
    depth = 0;
    for (int i = name.size() - 1; i >= 0; --i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('>') || c == QLatin1Char(')')) ++depth;
        else if (c == QLatin1Char('<') || c == QLatin1Char('(')) --depth;
        else if (c == QLatin1Char(' ') && depth == 0) return name.mid(i + 1);
    }
    return name;
}

}  // namespace trace
