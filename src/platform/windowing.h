// The window system: shows forms, runs the message loop and offers the system's own dialogs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"

namespace keldrin {

enum class Cursor { Default, Wait };

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Icon { None, Stop, Exclamation };
enum class Answer { Ok, Yes, No, Cancel };

class Windowing {
public:
    virtual ~Windowing() = default;

    // Shows the form around `center` (screen twips) and returns when it has closed. Meanwhile the
    // window beneath it, the host's included, takes no input.
    void ShowModal(Form& form, Point center);

    // Lets pending window events run; any handler of an open form may be called.
    virtual void DoEvents() = 0;

    // The mouse pointer over all windows of the add-in.
    virtual Cursor MousePointer() const = 0;
    virtual void SetMousePointer(Cursor cursor) = 0;
    virtual void Beep() = 0;

    // The room that a label needs for the text: wrapped at `width`, or else at line breaks only.
    virtual Size MeasureLabel(std::string_view text, std::optional<int> width) const = 0;

    // The system's dialogs, modal to the topmost form. The last two answer "" when cancelled.
    virtual Answer Ask(std::string_view prompt, std::string_view title, Buttons buttons,
                       Icon icon) = 0;
    virtual std::string InputBox(std::string_view prompt, std::string_view title,
                                 std::string_view initial_text) = 0;
    virtual std::string BrowseForFolder(std::string_view prompt, std::string_view start_folder) = 0;

protected:
    // Opens and activates the form, then delivers the user's input until it has closed.
    virtual void RunModal(Form& form, Point center) = 0;

private:
    std::vector<Form*> forms_;  // the topmost last
};

}  // namespace keldrin
