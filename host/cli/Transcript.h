// Transcripts: a diagnosis written down as the screens the module shows and
// the technician's answers, run against a module to see that it still goes
// that way. The module's end-to-end tests and the headless runner
// (qlm4800-cli --script FILE) read the same files.
//
// A transcript is a text of lines; "#" starts a comment (outside quotes),
// blank lines are ignored. Words are separated by blanks; a word with blanks
// is written in double quotes (escapes \" \\ \n \t). A LABEL is a quoted
// text, resolved against the screen last shown; an unquoted number is an id.
//
// Settings (anywhere, once):
//   locale en_US                       the UI language of the diagnosis (default en_US); qlm4800-cli
//                                      runs it only where the preferences give that locale
//   scenario FILE                      the device emulator's scenario, relative to the transcript
//   start                              a new diagnosis (the default)
//   start stored {JSON}                a diagnosis of a stored vehicle (history, favourites); the
//                                      JSON record is the rest of the line
//
// Screens. Each screen the module sends must be named, in order; a screen
// left unnamed before the next answer, device event or the end fails the run:
//   screen UITYPE VISUALID             the next screen has this type and id
// followed by checks of that screen:
//   title "TEXT"                       its Title
//   field PATH VALUE                   a member of "Data" equals a JSON value ("text", 12, true);
//                                      PATH is member names and list positions: ManualSelect.Items.2.Label
//   count PATH N                       a list has N elements
//   contains PATH "TEXT"               a text member contains TEXT (message texts are HTML)
//   button LABEL|ID [enabled|disabled] [focused|unfocused]
//                                      a button the screen shows: a top, bottom or sub-button (on the
//                                      vehicle selection the bottom buttons of the focused tab)
//   item "TITLE" ["LABEL"] [enabled|disabled]
//                                      a choice step of the vehicle selection's focused tab
//   choice LABEL                       a list element: a list entry, a relearn topic, or a supported
//                                      vehicle as "Brand Model Year"
//   nothing                            (a step of its own) the last answer brought no screen
//
// Answers, to the screen last shown (they copy its UIType and VisualId):
//   press top|bottom|sub LABEL|ID [input "TEXT"] [format Hex|Dec]
//                                      (the VIN tab's lookup: press bottom "Look up" input "VIN")
//   press item "TITLE"|ID              a choice step of the vehicle selection
//   choose LABEL|ID                    a list element (on a list screen its label goes along as
//                                      the button text)
//   wheel N                            a wheel or row of a sensor screen (Buttons = N)
//   area LABEL|ID                      another sales area (Action 2)
//   progress                           the progress screen has shown its update (Action 1)
//   back                               the back control (Action 5)
//   reply UITYPE VISUALID [action N] [buttons N] [top N] [bottom N] [sub N] [items N]
//         [input "TEXT"] [format F] [text "TEXT"]
//                                      any answer, also to a screen shown earlier
//
// The device:
//   unplug | plug                      the device is pulled out / plugged in again
//   device "LINE"                      a control line for the device emulator ("set-wheel 0 ...")
#pragma once

#include "UIRecords.h"

#include <string>
#include <vector>

namespace transcript {

struct Check {
    enum class Kind { Title, Field, Count, Contains, Button, Item, Choice };
    Kind kind = Kind::Title;
    std::string path;   // Field, Count, Contains
    std::string text;   // the title, text, label (Button, Choice) or item title
    std::string value;  // Field: the expected JSON value; Item: the expected label
    bool hasValue = false;
    int id = -1;  // Button by id
    int count = 0;
    int enabled = -1;  // -1 either, 0 no, 1 yes
    int focused = -1;
};

struct Answer {
    enum class Target { None, Top, Bottom, Sub, Item, Choice, Wheel, Area, Raw };
    Target target = Target::None;
    int action = kActionNone;
    std::string label;  // resolved against the screen when set
    int id = -1;
    UIACKData raw;  // Raw: the whole reply; others: the extra fields (Inputs, SensorIdFormat)
};

struct Step {
    enum class Kind { Screen, NoScreen, Answer, Device };
    Kind kind = Kind::Screen;
    int line = 0;
    std::string uiType;  // Screen
    std::string visualId;
    std::vector<Check> checks;
    Answer answer;        // Answer
    std::string command;  // Device: "unplug", "plug" or an emulator line
};

struct Script {
    std::string locale = "en_US";
    std::string scenario;
    bool fromStoredVehicle = false;
    std::string storedVehicle;
    std::vector<Step> steps;
};

// False with "line N: reason" when the text is no transcript.
bool Parse(const std::string& text, Script& script, std::string& error);
bool ParseFile(const std::string& path, Script& script, std::string& error);

// Empty when the message is the screen the step names and passes its checks;
// otherwise what differs.
std::string MatchScreen(const Step& step, const std::string& message);

// The reply of an answer step to the screen last shown; false with the reason
// when the screen has no such button or element.
bool BuildReply(const Step& step, const std::string& shownScreen, UIACKData& reply, std::string& error);

// What a transcript runs against: the module behind a host.
class Host {
public:
    virtual ~Host() = default;
    // The next screen the module sent, waiting at most waitMs for it; false when none came.
    virtual bool NextScreen(std::string& message, int waitMs) = 0;
    virtual void SendReply(const UIACKData& reply) = 0;
    // "unplug", "plug" or an emulator control line; false when it failed.
    virtual bool Device(const std::string& command) = 0;
};

// Longest wait for a screen the transcript expects, and for one it does not.
constexpr int kScreenWaitMs = 60000;
constexpr int kQuietWaitMs = 300;

// Runs the steps in order and stops at the first that fails; returns its
// "line N: reason", or an empty text when the whole transcript passed.
std::string Run(const Script& script, Host& host);
// The same, going on from a screen shown before (empty for none); shown ends
// as the screen last named, so that one diagnosis can run in several parts.
std::string Run(const Script& script, Host& host, std::string& shown);

// One line naming a screen: "UIType VisualId" and its title, for reports.
std::string Describe(const std::string& message);

}  // namespace transcript
