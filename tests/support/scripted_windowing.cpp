/*
 * Plays the user for forms and prompts without a screen. A test queues scripts by form name, and
 * answers and replies in the order they will be needed. RunModal opens a form, runs its script and
 * closes it. A choice or input with nothing queued ends the program through Fail, but a form
 * without a script just opens and closes.
 */
#include "tests/support/scripted_windowing.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "common/text.h"

namespace keldrin::test {
namespace {

class NoScreen : public FormPeer {
    void Update(const Control& /*control*/, Change /*change*/) override {}
    void UpdateSize() override {}
    void Focus(const Control& /*control*/) override {}
    void Dismiss() override {}
};

// An exception would end in one of the add-in's own handlers, where the test might miss it.
[[noreturn]] void Fail(std::string_view what, std::string_view detail) {
    std::cerr << what << ": " << detail << '\n';
    std::abort();
}

template <class Value>
Value Next(std::deque<Value>& queue, std::string_view prompt) {
    if (queue.empty()) Fail("The test has no answer to", prompt);
    Value value = std::move(queue.front());
    queue.pop_front();
    return value;
}

}  // namespace

void ScriptedWindowing::When(const std::string& form_name, Script script) {
    scripts_[form_name].push_back(std::move(script));
}

void ScriptedWindowing::Whenever(const std::string& form_name, Script script) {
    habits_[form_name] = std::move(script);
}

bool ScriptedWindowing::Done() const {
    // Only scripts queued by When count, not habits, answers or replies left over.
    return std::ranges::all_of(scripts_, [](const auto& named) { return named.second.empty(); });
}

Size ScriptedWindowing::MeasureLabel(std::string_view text, std::optional<int> width) const {
    Size size{width.value_or(0), 0};
    for (const std::string& line : Split(text, "\r\n")) {
        // At width 900, 25 characters take 2250, rounded up to 3 rows, so the height is 585. The
        // minimum of 1 gives an empty line a row too.
        const int line_width = std::max(1, 90 * static_cast<int>(Length(line)));
        if (!width) size.width = std::max(size.width, line_width);
        size.height += 195 * (width ? (line_width + *width - 1) / *width : 1);
    }
    return size;
}

Answer ScriptedWindowing::Ask(std::string_view prompt, std::string_view /*title*/, Buttons buttons,
                              Icon /*icon*/) {
    prompts.emplace_back(prompt);
    return buttons == Buttons::Ok ? Answer::Ok : Next(answers, prompt);
}

std::string ScriptedWindowing::InputBox(std::string_view prompt, std::string_view /*title*/,
                                        std::string_view /*initial_text*/) {
    prompts.emplace_back(prompt);
    return Next(replies, prompt);
}

std::string ScriptedWindowing::BrowseForFolder(std::string_view prompt,
                                               std::string_view start_folder) {
    // Shares the replies with InputBox, so a test queues both in one order.
    return InputBox(prompt, {}, start_folder);
}

void ScriptedWindowing::RunModal(Form& form, Point center) {
    const std::string name(form.Name());
    shown.push_back(name);
    last_center = center;
    // Taken off the queue before it runs, so that a window of the same name opened by the script
    // gets the next one. A habit is copied and stays for later windows.
    const Script script = scripts_[name].empty() ? habits_[name] : Next(scripts_[name], name);

    NoScreen peer;
    form.Open(peer);
    form.Activate();
    form.Deliver(form.on_timer);
    try {
        if (script) script(User(form));
    } catch (const std::exception& error) {
        Fail("The user's script failed", error.what());
    }
    form.Close();
    // peer ends with this call, so the form must not stay open past it.
    if (form.IsOpen()) Fail("The window refuses to close", name);
}

}  // namespace keldrin::test
