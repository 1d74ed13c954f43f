/*
 * Pins down how the controls behave when code rather than a user drives them: which selections
 * raise an event, how a list row stores its texts, and when a form is activated again. Handlers
 * write into local variables, and the order and number of those entries are what is compared.
 */
#include "platform/controls.h"

#include <gmock/gmock.h>

#include "tests/support/scripted_windowing.h"

namespace keldrin {
namespace {

using testing::ElementsAre;

// The frame is declared before the buttons built on it, since members are constructed in
// declaration order.
struct Sample : Form {
    Sample() : Form("Sample", "Sample", {}) {}

    ComboBox list{*this, "list", {}};
    Frame frame{*this, "frame", {}};
    OptionButton yes{frame, "yes", {}};
    OptionButton no{frame, "no", {}};
    OptionButton outside{*this, "outside", {}};
};

TEST(Controls, SelectingByCodeNotifiesOnlyOfAChange) {
    Sample form;
    std::vector<std::string> seen;
    form.list.on_click = [&] { seen.push_back(form.list.Text()); };
    // Would record "both" if the handler ran before the other button of the frame had been
    // cleared.
    form.no.on_click = [&] { seen.emplace_back(form.yes.Selected() ? "both" : "no"); };

    form.list.Select(form.list.Add("a"));
    form.list.SelectText("a");
    form.list.Select(ComboBox::kNone);
    // This button sits on the form and not in the frame, so selecting yes and no later must leave
    // it selected.
    form.outside.Select();
    form.yes.Select();
    form.no.Select();
    // Selecting what is already selected stays silent, hence a single "no" in the result.
    form.no.Select();

    EXPECT_THAT(seen, ElementsAre("a", "", "no"));
    EXPECT_TRUE(form.outside.Selected());
}

TEST(ListViewCells, KeepEachTextApartUpToItsFirstNul) {
    using namespace std::string_literals;
    ListView::Cells cells{"name", "a\0b"s, ""};
    EXPECT_EQ(cells.size(), 3U);
    EXPECT_EQ(cells[1], "a");
    EXPECT_EQ(cells[2], "");
    EXPECT_EQ(cells[7], "");

    // The longer text must not run into its neighbour, which is still "a" below.
    cells.Set(0, "longer name");
    cells.Set(2, "2K");
    // The argument is a view into the row being grown, so its text must survive the move to larger
    // storage. Cells 3 and 4 are filled with empty texts.
    cells.Set(5, cells[0]);  // grows the row from one of its own texts
    EXPECT_EQ(cells.size(), 6U);
    EXPECT_THAT(
        (std::vector<std::string_view>{cells[0], cells[1], cells[2], cells[3], cells[4], cells[5]}),
        ElementsAre("longer name", "a", "2K", "", "", "longer name"));

    EXPECT_TRUE(ListView::Cells().empty());
    EXPECT_EQ(ListView::Cells()[0], "");
}

TEST(Forms, AreActivatedAgainWhenAWindowAboveThemClosesButNotByTheirOwnMessage) {
    test::ScriptedWindowing windowing;
    const auto show_another = [&] {
        Form above("Above", "Above", {});
        windowing.ShowModal(above, {});
    };
    Sample form;
    int activations = 0;
    // If closing the window shown here activated the form again, this handler would call itself
    // without end. The two activations are the opening and the return from the window shown by the
    // script.
    form.on_activate = [&] {
        ++activations;
        show_another();
    };
    windowing.When("Sample", [&](const test::User&) { show_another(); });
    windowing.ShowModal(form, {});
    EXPECT_EQ(activations, 2);
}

}  // namespace
}  // namespace keldrin
