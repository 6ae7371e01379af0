/*
 * Splits a text into its non-empty lines and renders each as an HTML paragraph. Each paragraph
 * takes the size, line height, colour and weight of the style at its index, with the size scaled
 * for the display.
 */
#include "StyledHtml.h"

#include "DisplayScale.h"

#include <algorithm>

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop runs once more with start equal to the size, so a last piece with no trailing
    // newline is kept; "a\n\nb\n" gives "a" and "b".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string RenderStyledHtml(const std::string& text, const textcatalog::StyleList& styles, float scale) {
    const std::vector<std::string> lines = SplitLines(text);
    // The count is capped at kMaxStyles, so lines[] is never indexed past its array.
    const std::size_t styleCount = std::min(styles.count, textcatalog::kMaxStyles);
    if (lines.empty() || styleCount == 0) return {};

    std::string html =
        "<html><body>< div style = \"text-align:left;font-family:Microsoft YaHei;color:white\">";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines past the last style reuse it: with two styles, the third line (index 2) takes the
        // second style (index 1).
        const textcatalog::LineStyle& style = styles.lines[std::min(i, styleCount - 1)];
        html += "<p style=\"font-size:";
        html += std::to_string(ScaledPixels(style.size, scale));
        html += "px;line-height:";
        html += std::to_string(style.lineHeight);
        html += "%;color:";
        html += style.colour;
        if (style.bold) {
            html += ";\"><b>" + lines[i] + "<br/></b></p>";
        } else {
            html += ";\">" + lines[i] + "<br/></p>";
        }
    }
    html += "</div></body></html>";
    return html;
}
