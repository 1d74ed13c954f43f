// A window system without a screen. A test says beforehand what the user does in each window that
// will open and how the system's dialogs are answered.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/windowing.h"
#include "tests/support/user.h"

namespace keldrin::test {

class ScriptedWindowing : public Windowing {
public:
    using Script = std::function<void(const User&)>;

    // What the user does in the next form of that name. Every form gets its timer tick first, and
    // is closed afterwards if it is still open.
    void When(const std::string& form_name, Script script);
    // What the user does in every form of that name for which no other script waits.
    void Whenever(const std::string& form_name, Script script);
    // Whether every script given to When has run.
    bool Done() const;

    std::deque<Answer> answers;       // for each question with more than an OK button
    std::deque<std::string> replies;  // for each input box and folder picker
    std::function<void()> on_do_events;

    std::vector<std::string> shown;    // the name of each form
    std::vector<std::string> prompts;  // of each system dialog
    Point last_center;
    int beeps = 0;

    void DoEvents() override { Raise(on_do_events); }
    Cursor MousePointer() const override { return cursor_; }
    void SetMousePointer(Cursor cursor) override { cursor_ = cursor; }
    void Beep() override { ++beeps; }
    // Every character is 90 twips wide and every line 195 high.
    Size MeasureLabel(std::string_view text, std::optional<int> width) const override;
    Answer Ask(std::string_view prompt, std::string_view title, Buttons buttons,
               Icon icon) override;
    std::string InputBox(std::string_view prompt, std::string_view title,
                         std::string_view initial_text) override;
    std::string BrowseForFolder(std::string_view prompt, std::string_view start_folder) override;

private:
    void RunModal(Form& form, Point center) override;

    std::map<std::string, std::deque<Script>> scripts_;
    std::map<std::string, Script> habits_;
    Cursor cursor_ = Cursor::Default;
};

}  // namespace keldrin::test
