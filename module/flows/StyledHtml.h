// Rendering a multi-line text as the styled HTML of the message screens.
//
// The text is split at every "\n" (empty pieces dropped); line i becomes one
// paragraph in style i. The opening "< div style = ..." is the exact text the
// screens have always carried.
#pragma once

#include "TextCatalog.h"

#include <string>
#include <vector>

// The non-empty pieces of text between "\n", in order.
std::vector<std::string> SplitLines(const std::string& text);

// Empty when the text has no lines. A line beyond the style list keeps the
// last style; with no styles at all the result is empty.
std::string RenderStyledHtml(const std::string& text, const textcatalog::StyleList& styles, float scale);
