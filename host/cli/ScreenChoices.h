// What a technician can answer to a screen, and the reply each answer sends.
//
// The console front-ends number the choices of a screen in the order they
// are listed here and send the reply the window's view would send for the
// same press (Action 4 with the id in the field the view uses, Action 2 for
// another sales region, Action 5 for back, Action 1 for a progress update
// shown). Plain C++ over the shared message records; no toolkit.
#pragma once

#include <string>
#include <vector>

struct ScreenChoice {
    // The reply field that carries the id.
    enum class Field { Buttons, TopButtons, BottomButtons, SubButtons, Items };

    Field field = Field::Buttons;
    int id = -1;
    std::string label;  // as shown, markup removed
    bool enabled = true;
};

// The choices of a UI message, in display order: tabs, sales regions,
// content (makes, items, rows, wheels, topics, vehicles), mode buttons,
// bottom buttons. Empty for text that is not a UI message.
std::vector<ScreenChoice> ChoicesOf(const std::string& message);

// The choices numbered from 1, one a line: "  3) [104000001] Europe".
std::string DescribeChoices(const std::vector<ScreenChoice>& choices);

// The text without blanks (spaces, tabs, line ends) at its ends.
std::string Trimmed(const std::string& text);

// The first enabled choice whose label equals text (case-insensitive, blanks
// at the ends ignored) or whose id is the number text; null when none.
const ScreenChoice* FindChoice(const std::vector<ScreenChoice>& choices, const std::string& text);

// Reply texts for the screen in message (its UIType and VisualId echoed).
std::string ChoiceReply(const std::string& message, const ScreenChoice& choice,
                        const std::string& inputs = std::string());
std::string BackReply(const std::string& message);
// The progress view's answer to an update it has shown: Action 1.
std::string ProgressShownReply(const std::string& message);
