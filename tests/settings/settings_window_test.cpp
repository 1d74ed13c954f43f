/*
 * Drives the settings window and its dialogs as a user would, then compares the registry, the
 * messages and the variables a run would use. The fixture stores two profiles, makes Site A
 * current and loads it. InWindow shows a fresh window with a script, and Switch goes through the
 * dialog for choosing a profile. Values live in three places: the controls, the current profile
 * with its variables, and the registry. Most cases check which of these an action reaches, and
 * that refused input or a failed write leaves the others alone.
 */
#include "settings/settings_window.h"

#include "settings/list_location.h"
#include "settings/profile_name.h"
#include "tests/settings/settings_fixture.h"

namespace keldrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// "Site A" is the current profile and uses every setting; "Default Profile" has the least that
// can be saved.
class SettingsWindowTest : public SettingsFixture {
protected:
    // The template file makes C:\Templates a valid template location. C:\Charts exists but has no
    // such file, so it serves as a save location and as a refused template location.
    SettingsWindowTest() {
        files.AddFile(R"(C:\Templates\KeldrinDesc.MTP)");
        files.AddFolder(R"(C:\Charts)");
        Store("Default Profile", least);
        Store("Site A", site_a);
        SetDefault("Site A");
        // The settings object was built before anything was stored, so it has to load again now
        // that Site A is the default.
        settings.GetValues();
    }

    // Applies to each test here, so one that expects an error must take it out of the list before
    // it ends.
    void TearDown() override {
        EXPECT_TRUE(windowing.Done());
        EXPECT_THAT(feedback.errors, IsEmpty());
    }

    // Each call builds a new window, which shows what the settings object holds and not what an
    // earlier window had in its controls.
    void InWindow(const ScriptedWindowing::Script& script) {
        windowing.When("frmSettings", script);
        frmSettings window({settings, project, registry, files, regional, windowing, feedback});
        feedback.ShowFormCentered(window);
    }

    void Switch(const User& user, const std::string& profile) {
        // The dialog opens during the click below, so its script must be in place first. The name
        // is captured by value because the script is kept beyond this statement.
        windowing.When("frmChooseProfile", [profile](const User& dialog) {
            dialog.Choose("cbProfile", profile);
            dialog.Click("bntOK");
        });
        user.Click("cmdChangeProfile");
    }

    // Has no contract field, added columns or dates, so leftovers of Site A are easy to see after
    // a switch.
    const Values least{
        {"fldTemplateLocation", R"(C:\Templates)"},
        {"fldSaveLoc", R"(C:\Charts)"},
        {"cbEmptyField", "Text30"},
        {"cbMSIDField", "Number1"},
        {"cbTargetField", "Baseline3 Finish"},
        {"cbProgressType", "Status Date"},
    };
    // These are the 27 values the window itself saves, which is why a save can be compared with
    // the whole map. The template, event type and export options of a profile are left out.
    // Options are stored as -1 for yes and 0 for no.
    const Values site_a{
        {"fldTemplateLocation", R"(C:\Templates)"},
        {"fldSaveLoc", R"(C:\Charts)"},
        {"cbDefaultPaths", "3"},
        {"txtLinesPerPage", "25"},
        {"cbEmptyField", "Text1"},
        {"cbMSIDField", "Text2"},
        {"cbTargetField", "User Defined Date"},
        {"txtTargetDate", "3/2/2026"},
        {"cbContractField", "User Defined Date"},
        {"cbContractFieldID", "0"},
        {"txtContractDate", "4/3/2026"},
        {"txtContractText", "Due"},
        {"cbDescPrependField", "Text5"},
        {"cbDescPrependFieldID", std::to_string(kText5)},
        {"cbAppendField", "Unique ID"},
        {"cbAppendFieldID", std::to_string(kUniqueID)},
        {"txtAppendHeader", "UID"},
        {"cbProgressType", "Phy % Complete"},
        {"ckPercCompText", "1"},
        {"optMEFName", "-1"},
        {"optTaskMS", "0"},
        {"optMD", "0"},
        {"optPD", "-1"},
        {"fldCustCol1Name", "Cost"},
        {"cbCustCol1Field", "Number20"},
        {"fldCustCol2Name", "Team"},
        {"cbCustCol2Field", "Text7"},
    };
};

TEST_F(SettingsWindowTest, TheListsOfferTheirFieldsWithAliases) {
    InWindow([](const User& user) {
        const struct {
            std::string_view list;
            std::size_t size;
            std::string_view first;
            std::string_view last;
        } lists[] = {
            {"cbEmptyField", 30, "Text1", "Text30"},
            {"cbMSIDField", 50, "Number1", "Text30"},
            {"cbTargetField", 54, "Baseline Finish", "User Defined Date"},
            {"cbContractField", 55, "", "User Defined Date"},
            {"cbDescPrependField", 53, "", "Unique ID"},
            {"cbAppendField", 53, "", "Unique ID"},
            {"cbProgressType", 23, "% Complete", "Number20"},
            {"cbCustCol1Field", 51, "", "Text30"},
            {"cbCustCol2Field", 51, "", "Text30"},
        };
        for (const auto& [list, size, first, last] : lists) {
            const std::vector<std::string> entries = user.Entries(list);
            // Ends the script on a wrong size, so front and back are not called on an empty list.
            ASSERT_EQ(entries.size(), size) << list;
            EXPECT_EQ(entries.front(), first) << list;
            EXPECT_EQ(entries.back(), last) << list;
        }
        // The alias contains " - " itself, so the field name ends at the first separator and not
        // at the last.
        EXPECT_EQ(user.Text("cbDescPrependField"), "Text5 - Owner - Lead");
    });
}

// Each value passes through a control and back, including the field shown with its alias, and must
// come out exactly as it was stored.
TEST_F(SettingsWindowTest, SavingWithoutAnEditChangesNothing) {
    InWindow([](const User& user) {
        user.Click("mnuSaveSettings");
        EXPECT_FALSE(user.form.IsOpen());
    });
    EXPECT_THAT(feedback.messages, IsEmpty());
    EXPECT_EQ(Stored("Site A"), site_a);
}

TEST_F(SettingsWindowTest, EditsReachTheRegistryAndTheVariables) {
    // The empty reply is a cancelled folder dialog and leaves the template location as it is. The
    // second reply goes to the save location.
    windowing.replies = {"", R"(C:\Templates)"};
    int layouts = 0;
    InWindow([&](const User& user) {
        user.Click("btnTemplateLocBrowse");
        user.Click("btnSaveLocBrowse");
        user.Type("txtTargetDate", "05/06/2027");
        // Leaving the box is part of the edit; the date ends up stored without its leading zeros.
        user.Leave("txtTargetDate");
        user.Choose("cbContractField", "Deadline");
        // The date box belongs to the user defined date alone, so choosing a project field locks
        // it and an empty date is saved.
        EXPECT_FALSE(user.CanUse("txtContractDate"));
        user.Choose("cbAppendField", "");
        // Index 0 is the yes button and index 1 the no button, so the two clicks are stored as -1
        // and 0.
        user.Click("optMD(0)");
        user.Click("optPD(1)");
        EXPECT_FALSE(user.CanUse("fldCustCol1Name"));
        EXPECT_EQ(user.form.OuterHeight(), 9390);
        // Set just before the save, so that only the reload caused by saving is counted and not
        // what the edits did.
        settings.on_values = [&] { ++layouts; };
        user.Click("btnSaveSettings");
    });
    EXPECT_THAT(Stored("Site A"), IsSupersetOf(Values{
                                      {"fldTemplateLocation", R"(C:\Templates)"},
                                      {"fldSaveLoc", R"(C:\Templates)"},
                                      {"txtTargetDate", "5/6/2027"},
                                      {"cbContractFieldID", std::to_string(kDeadline)},
                                      {"txtContractDate", ""},
                                      {"cbAppendField", ""},
                                      {"cbAppendFieldID", std::to_string(kUniqueID)},
                                      {"optMD", "-1"},
                                      {"optPD", "0"},
                                      {"fldCustCol1Name", "Cost"},
                                  }));
    EXPECT_EQ(settings.variables.ContractField, "Deadline");
    EXPECT_EQ(settings.variables.ContractFieldID, kDeadline);
    EXPECT_EQ(layouts, 1);
    EXPECT_THAT(windowing.prompts,
                ElementsAre("Choose the folder that conatins the Milestones Professional Template "
                            "files (.MTP):",
                            "Choose the folder that to save the charts to:"));
}

TEST_F(SettingsWindowTest, AnOptionHoldsUnsavedAndIsSavedAsShownAfterReopening) {
    InWindow([](const User& user) {
        // An option takes effect in the variables at once, while the registry waits for a save.
        user.Click("optTaskMS(0)");
        user.Click("btnClose");
    });
    EXPECT_TRUE(settings.variables.OptTaskMS);
    EXPECT_EQ(Stored("Site A"), site_a);

    InWindow([](const User& user) {
        // The new window shows the unsaved choice, so saving without touching it must store that
        // choice and not the old value.
        EXPECT_TRUE(user.Get<OptionButton>("optTaskMS(0)").Selected());
        user.Click("btnSaveSettings");
    });
    EXPECT_EQ(Stored("Site A")["optTaskMS"], "-1");
}

TEST_F(SettingsWindowTest, RefusedInputsAreToldInOrderAndLeaveTheStoredValues) {
    InWindow([&](const User& user) {
        user.Type("fldTemplateLocation", R"(C:\Charts)");
        user.Type("fldSaveLoc", "");
        // Text1 already serves as the empty text field, so the choice is refused on the spot and
        // the list is cleared. This is the first of the seven messages, and the other six come
        // with the save.
        user.Choose("cbMSIDField", "Text1");
        EXPECT_EQ(user.Text("cbMSIDField"), "");
        // No order of day and month makes 31/31 a date, so the result does not depend on the
        // regional settings.
        user.Type("txtTargetDate", "31/31/2020");
        user.Type("txtContractDate", "soon");
        user.Type("txtLinesPerPage", "abc");
        user.Type("txtContractText", "Accepted");
        user.Type("txtAppendHeader", "Lead");
        user.Click("btnSaveSettings");
        EXPECT_TRUE(user.form.IsOpen());
        // The focus ends on the last refused input, matching the last message.
        EXPECT_EQ(user.form.FocusedControl()->Name(), "txtLinesPerPage");
    });
    EXPECT_THAT(
        feedback.messages,
        ElementsAre(StartsWith("The text field used to identify"), HasSubstr("Template location"),
                    HasSubstr("save location"), HasSubstr("yellow"), HasSubstr("Target Date"),
                    HasSubstr("Contract Date"), HasSubstr("number of lines")));
    // Starts from the stored profile: the two accepted texts change, and each refused input keeps
    // its former value.
    Values expected = site_a;
    expected["txtContractText"] = "Accepted";
    expected["txtAppendHeader"] = "Lead";
    EXPECT_EQ(Stored("Site A"), expected);
    // What a run started now would use: the inputs as typed, the header only once it is saved.
    EXPECT_EQ(settings.variables.SaveLocation, "");
    EXPECT_EQ(settings.variables.ContractText, "Accepted");
    EXPECT_EQ(settings.variables.AppendHeader, "UID");
}

TEST_F(SettingsWindowTest, AHalfDoneSwapNeverStoresOneFieldForBothPurposes) {
    // Site A uses Text1 as the empty field and Text2 as the identifier. Once the first choice has
    // cleared its list, Text1 is free for the second. Storing that alone would leave Text1 in both
    // places, because the empty field would keep its stored Text1, so neither is saved.
    InWindow([](const User& user) {
        user.Choose("cbEmptyField", "Text2");  // refused, which clears the list
        user.Choose("cbMSIDField", "Text1");
        user.Click("btnSaveSettings");
    });
    EXPECT_THAT(feedback.messages,
                ElementsAre(StartsWith("The empty text field"), HasSubstr("yellow")));
    EXPECT_EQ(Stored("Site A"), site_a);
}

TEST_F(SettingsWindowTest, LinesPerPageBelowOneMeanNotSet) {
    // The limit fits a number rounded to a whole one: 0.5 goes to 0 and is not set, while 0.6 goes
    // to 1 and is kept as typed. 9e9 is too large and leaves the stored 25.
    const Values typed_and_stored{{"", "0"},      {"-5", "0"},  {"0.5", "0"},
                                  {"0.6", "0.6"}, {"12", "12"}, {"9e9", "25"}};
    for (const auto& [typed, stored] : typed_and_stored) {
        // Copies the values out of the current profile, so the typed text does not alter the
        // profile it is checked against.
        ProfileValues entered = settings.CurrentProfile();
        entered.txtLinesPerPage = typed;
        const Validated result =
            ValidateSettings(entered, settings.CurrentProfile(), files, regional);
        EXPECT_EQ(result.accepted.txtLinesPerPage, stored) << typed;
    }
}

TEST_F(SettingsWindowTest, AFailedWriteIsToldAndTheWindowsStayOpen) {
    registry.read_only = true;
    // Registered ahead of the window, since the dialog opens from a menu click inside the script
    // below.
    windowing.When("frmSaveProfileAs", [](const User& dialog) {
        dialog.Type("txtValue", "Site B");
        dialog.Click("bntOK");
        EXPECT_TRUE(dialog.form.IsOpen());
    });
    InWindow([&](const User& user) {
        user.Click("btnSaveSettings");
        // An unsaved export option makes the switch ask first, and the Yes leads to the second
        // failed save. The button before it and the Save As after it give the other two messages.
        settings.CurrentProfile().SetSubDir(1);
        windowing.answers = {Answer::Yes};
        Switch(user, "Default Profile");
        user.Click("mnuSaveProfile");
    });
    EXPECT_THAT(feedback.messages, testing::AllOf(testing::SizeIs(3),
                                                  testing::Each(StartsWith("Settings Not Saved"))));
    // Neither the failed switch nor the failed Save As may leave the new name behind.
    EXPECT_EQ(settings.CurrentProfile().ProfileName(), "Site A");
}

TEST_F(SettingsWindowTest, ASwitchLeavesNothingOfTheOldProfile) {
    // Lays these over the least profile: a date field without its date, a text where a number
    // belongs and a path count that is not accepted.
    Store("Default Profile", {{"cbTargetField", "User Defined Date"},
                              {"txtLinesPerPage", "many"},
                              {"cbDefaultPaths", "9"},
                              {"cbContractField", "User Defined Date"}});
    InWindow([&](const User& user) {
        Switch(user, "Default Profile");
        EXPECT_EQ(user.Text("txtProfile"), "Default Profile");
        EXPECT_TRUE(user.CanUse("txtTargetDate"));
        // Site A reports physical percent complete and can use this box, while the new profile
        // goes by the status date and cannot.
        EXPECT_FALSE(user.CanUse("ckPercCompText"));
        // Switching alone does not change which profile opens next time.
        EXPECT_EQ(Default(), "Site A");
        user.Click("btnSaveSettings");
    });
    // Missing dates are saved empty, not with those of Site A, and the two unusable numbers become
    // their defaults, 0 and 5.
    EXPECT_THAT(Stored("Default Profile"), IsSupersetOf(Values{
                                               {"txtTargetDate", ""},
                                               {"txtContractDate", ""},
                                               {"txtLinesPerPage", "0"},
                                               {"cbDefaultPaths", "5"},
                                               {"ckPercCompText", "0"},
                                               {"optPD", "0"},
                                           }));
    EXPECT_EQ(Stored("Site A"), site_a);
}

TEST_F(SettingsWindowTest, ChangedExportOptionsAreAskedAboutBeforeASwitch) {
    const struct {
        Answer answer;
        std::string current;
        std::string stored;
    } cases[] = {
        {Answer::Cancel, "Site A", ""},
        {Answer::No, "Default Profile", ""},
        {Answer::Yes, "Default Profile", "D:\\"},
    };
    for (const auto& each : cases) {
        // Loads Site A again, which drops the unsaved path left by the case before.
        settings.CurrentProfile().SetProfileName("Site A");
        settings.CurrentProfile().SetLookIn("D:\\");
        windowing.answers = {each.answer};
        InWindow([&](const User& user) { Switch(user, "Default Profile"); });
        EXPECT_EQ(settings.CurrentProfile().ProfileName(), each.current);
        // The map returns an empty text for a value that was never stored, which is what the first
        // two cases expect.
        EXPECT_EQ(Stored("Site A")["fldLookIn"], each.stored);
    }
}

TEST_F(SettingsWindowTest, AnExportOptionThatCannotBeWrittenStillLetsTheSettingsBeSaved) {
    // Written in another case than the value's own name, and refused all the same.
    registry.refused_values = {"fldlookin"};
    settings.CurrentProfile().SetLookIn("D:\\");
    settings.CurrentProfile().txtAppendHeader = "Owner";
    windowing.answers = {Answer::Yes};
    InWindow([&](const User& user) { Switch(user, "Default Profile"); });
    EXPECT_EQ(settings.CurrentProfile().ProfileName(), "Site A");
    EXPECT_THAT(feedback.messages, ElementsAre(StartsWith("Settings Not Saved")));
    // The write of the export option fails and stops the switch, but the other settings have still
    // reached the registry.
    EXPECT_EQ(Stored("Site A")["txtAppendHeader"], "Owner");
}

TEST_F(SettingsWindowTest, ATypedNameIsRefusedAsSaveAsRefusesItOrGivesANewProfileThatIsNotStored) {
    settings.CurrentProfile().SetProfileName("Unsaved");
    windowing.When("frmChooseProfile", [&](const User& dialog) {
        // Nothing is selected while the current profile has never been saved.
        EXPECT_EQ(dialog.Text("cbProfile"), "");
        // Each refused name gives one message and leaves the dialog open for another try.
        for (const char* refused : {"", "  ", "Site\\C"}) {
            dialog.Type("cbProfile", refused);
            dialog.Click("bntOK");
            EXPECT_TRUE(dialog.form.IsOpen());
        }
        dialog.Type("cbProfile", "Site C");
        dialog.Click("bntOK");
    });
    InWindow([&](const User& user) {
        user.Click("cmdChangeProfile");
        EXPECT_EQ(user.Text("txtProfile"), "Site C");
        // The new profile starts from the defaults, so nothing of the earlier profiles shows in
        // the window.
        EXPECT_EQ(user.Text("cbEmptyField"), "");
        EXPECT_EQ(user.Text("cbDefaultPaths"), "5");
    });
    EXPECT_THAT(feedback.messages,
                ElementsAre(kProfileNameRule, kProfileNameRule, kProfileNameRule));
    EXPECT_THAT(Profiles(), UnorderedElementsAre("Default Profile", "Site A"));
    EXPECT_EQ(Default(), "Site A");
}

TEST_F(SettingsWindowTest, SaveAsCopiesTheProfileUnderAValidName) {
    // The two scripts for this dialog are used in turn, one for each pass of the loop below.
    windowing.When("frmSaveProfileAs", [](const User& dialog) {
        dialog.Type("txtValue", "Site\\B");
        dialog.Click("bntOK");
        dialog.Type("txtValue", " Site B");
        dialog.Click("bntOK");
    });
    windowing.When("frmSaveProfileAs", [](const User& dialog) {
        // A blank name saves nothing and gives no message, unlike the backslash before it; the
        // settings window closes all the same.
        dialog.Type("txtValue", "  ");
        dialog.Click("bntOK");
    });
    for (int opening = 0; opening < 2; ++opening) {
        InWindow([](const User& user) {
            user.Click("mnuSaveProfile");
            EXPECT_FALSE(user.form.IsOpen());
        });
    }
    EXPECT_THAT(feedback.messages, ElementsAre(HasSubstr("backslash")));
    EXPECT_THAT(Profiles(), ElementsAre(" Site B", "Default Profile", "Site A"));
    // More than the 27 values of the window may be there, because Save As writes the complete
    // profile.
    EXPECT_THAT(Stored(" Site B"), IsSupersetOf(site_a));
    EXPECT_EQ(Default(), " Site B");
}

TEST_F(SettingsWindowTest, OnlyANewNameReloadsTheVariablesFromTheSavedProfile) {
    // After a cancelled dialog nothing is read again, so the clicked option stays in the
    // variables.
    windowing.When("frmSaveProfileAs", [](const User& dialog) { dialog.Click("bntCancel"); });
    InWindow([](const User& user) {
        user.Click("optMD(0)");
        user.Click("mnuSaveProfile");
    });
    EXPECT_TRUE(settings.variables.OptMD);

    windowing.When("frmSaveProfileAs", [](const User& dialog) {
        dialog.Type("txtValue", "Site B");
        dialog.Click("bntOK");
    });
    InWindow([](const User& user) {
        // Selecting a button that is already selected raises no event, so the other one is clicked
        // first to make the second click a real change.
        user.Click("optMD(1)");
        user.Click("optMD(0)");
        user.Click("mnuSaveProfile");
    });
    // The copy receives the value the profile holds and not the click. The variables are then read
    // from that copy, which turns the option off again.
    EXPECT_EQ(Stored("Site B")["optMD"], "0");
    EXPECT_FALSE(settings.variables.OptMD);
}

TEST_F(SettingsWindowTest, DeleteTakesTheListFileAlongOrLeavesTheProfile) {
    settings.CurrentProfile().SaveAs("Plan/B", true);
    const std::string lists = files.GetSpecialFolder(SpecialFolder::LocalAppData) +
                              R"(\Varno Tools\KL Lists\KL_List_Plan^B.txt)";
    // Kept as a reference so that the script can lock and unlock the file between the two clicks.
    MemoryFiles::Node& file = files.AddFile(lists);
    file.locked = true;
    InWindow([&](const User& user) {
        user.Click("mnuDelete");
        // The list file has to go before the profile: were the profile deleted first, the locked
        // file would be left without an owner.
        EXPECT_THAT(Profiles(), testing::Contains("Plan/B"));
        file.locked = false;
        user.Click("mnuDelete");
        EXPECT_EQ(user.Text("txtProfile"), "Default Profile");
        // Text30 comes from the default profile, so its values were loaded into the window and not
        // just its name.
        EXPECT_EQ(user.Text("cbEmptyField"), "Text30");
    });
    EXPECT_THAT(feedback.messages, ElementsAre(HasSubstr(lists), "Profile deleted"));
    EXPECT_THAT(Profiles(), UnorderedElementsAre("Default Profile", "Site A"));
    EXPECT_FALSE(files.PathExists(lists));
}

TEST_F(SettingsWindowTest, DeleteSaysSoWhenTheProfileStays) {
    const std::string lists = ListFilePath(files, "Default Profile");
    files.AddFile(lists);
    // A profile key with a key below it cannot be deleted, which makes the first deletion fail in
    // the registry.
    ASSERT_TRUE(registry.CreateKey(SectionKey(R"(Profiles\Site A\Nested)")));
    InWindow([](const User& user) { user.Click("mnuDelete"); });
    // In lower case the name still means the default profile, and its list file must not be
    // removed before the refusal.
    settings.CurrentProfile().SetProfileName("default profile");
    InWindow([](const User& user) { user.Click("mnuDelete"); });

    EXPECT_THAT(feedback.messages, ElementsAre(HasSubstr("could not be removed"),
                                               "You cannot delete the default profile"));
    EXPECT_TRUE(files.PathExists(lists));
}

TEST_F(SettingsWindowTest, AFailedLoadIsReportedOnceAndTheWindowOpens) {
    // Cleared after the constructor has loaded the settings, so the failure falls in the opening
    // of the window.
    automation.classes.clear();
    InWindow([](const User& user) { EXPECT_EQ(user.Text("txtProfile"), "Site A"); });
    // Takes the error out while checking it, because TearDown expects the list to be empty.
    EXPECT_THAT(std::exchange(feedback.errors, {}), ElementsAre(StartsWith("Form_Load: ")));
}

}  // namespace
}  // namespace keldrin::test
