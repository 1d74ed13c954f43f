// One window in the robot's hands. An input returns when its handler has, or has opened another
// window; and everything first waits for a handler that has gone on since.
#pragma once

#include <windows.h>

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "launcher/robot/sight.h"

namespace keldrin::robot {

class Robot;

enum class Held { Nothing, Shift, Ctrl, Alt };

class Window {
public:
    Window(Robot& robot, HWND handle) : robot_(&robot), handle_(handle) {}

    // A button, check box, option button or link.
    void Click(const Where& caption) const;
    // Clicks and waits for nothing, so that the window can be worked while the handler yields.
    // The future is ready when the handler has returned.
    std::future<void> Start(const Where& caption) const;
    // Replaces the text of an edit box, or of a combo box that takes typing, key by key.
    void Type(const Where& label, const std::string& text) const;
    void Choose(const Where& label, const std::string& entry) const;
    // An entry of any menu, by its caption without "&".
    void Menu(const std::string& caption) const;
    // A virtual key, or a capital letter, where the focus is. Returns as soon as the handler
    // yields.
    void Press(int key, Held held = Held::Nothing) const;
    // In the window's list view, which gets the focus.
    void SelectRows(const std::vector<int>& rows) const;
    void ClickHeader(const std::string& caption) const;
    // By the close box.
    void Close() const;

    HWND Handle() const { return handle_; }
    bool IsOpen() const;
    std::string Caption() const;
    // Of the visible labels, in tab order.
    Texts Labels() const;
    // What a text box or drop-down list shows.
    std::string Text(const Where& label) const;
    Texts Entries(const Where& label) const;
    bool IsChecked(const Where& caption) const;
    bool CanClick(const Where& caption) const;
    bool CanUseMenu(const std::string& caption) const;
    std::string Status() const;
    std::vector<Texts> Rows() const;
    // Of the control that has the keyboard focus.
    std::string FocusedText() const;
    // The caption and all texts, for a report.
    std::string Description() const;
    void TakePicture(const std::string& png_path) const;

private:
    using Input = std::function<void(HWND window)>;

    void Settle() const;
    std::future<void> Begin(const Input& input) const;
    void Do(const Input& input) const;
    template <class Question>
    auto Ask(Question question) const;

    Robot* robot_;
    HWND handle_;
};

}  // namespace keldrin::robot
