// Renders a UI message as plain text for a terminal: screen type and id,
// title, the numbered choices with their ids, message texts without markup,
// progress. Used by the console front-ends.
#pragma once

#include <string>

// The readable form of one UI message; a line saying so when the message is
// not JSON or names an unknown screen type.
std::string DescribeScreen(const std::string& message);

// The text of an HTML fragment as a technician reads it: tags dropped,
// paragraph and line breaks turned into line feeds, entities decoded,
// runs of blank lines folded.
std::string PlainTextOfHtml(const std::string& html);
