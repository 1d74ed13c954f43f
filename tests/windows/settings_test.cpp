// The settings window and its dialogs in the real DLL, on the real registry and file system.
#include "settings/list_location.h"
#include "tests/windows/add_in_fixture.h"

namespace keldrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tests find a control by the label that belongs to it, so these texts follow the wording of
// the settings window.
constexpr const char* kTemplates = "Milestone Template Location:";
constexpr const char* kTemplateFolder = "C:\\Templates";
constexpr const char* kSaveFolder = "Result Save Location:";
constexpr const char* kSpareField = "Select a Text field NOT used in your Project";
constexpr const char* kEventField = "Select the field Identifying the Major Events";
constexpr const char* kProgress = "Select the progress method to use";
constexpr const char* kTarget = "Select the Target Date field for the Event";
constexpr const char* kContract = "Select the Contract Date field for the Event";
constexpr const char* kHeader = "Title of Appended Value";

// Prepares a template folder that the settings accept, and offers a way into the window and a way
// to read what was stored.
class SettingsWindow : public AddInFixture {
protected:
    // Of the supporting templates, only this one is looked for.
    SettingsWindow() {
        files.CreateFolder(kTemplateFolder);
        files.Write(std::string(kTemplateFolder) + "\\KeldrinDesc.MTP", "");
    }

    // Waits for the main window first, so it can be called again after an earlier settings window
    // has closed.
    static Window Open(Robot& robot) {
        launcher::AwaitMainWindow(robot).Menu("Settings");
        return robot.Await("Keldrin Settings");
    }

    // Of the default profile, as another program would read it.
    std::string Stored(std::string_view property) {
        // Reads through a newly created object and not through the window, so it shows what was
        // really saved.
        return desk.Create("Keldrin2016.ProfileData").Call(property).ToText();
    }
};

// Enters good and bad values, saves, and then reads the profile from outside. The stored values
// are checked only after Work, when the window has closed.
TEST_F(SettingsWindow, EditsAreCheckedAndSaved) {
    Work([](Robot& robot, const Window& /*main*/) {
        const Window settings = Open(robot);
        settings.Type(kTemplates, kTemplateFolder);
        settings.Choose(kTarget, "User Defined Date");
        settings.Choose(kContract, "User Defined Date");
        // A date written out in words is accepted, and is stored in the short form 12/28/2027.
        settings.Type(kTarget, "December 28, 2027");
        settings.Press(VK_TAB);
        Portray(settings, "Settings");
        settings.Type(kHeader, "Łódź");
        // Several buttons share this caption, so a number picks one, counted from 0.
        settings.Click({"No", 3});
        Portray(settings, "Settings without custom columns");

        settings.Type(kSaveFolder, "C:\\Nowhere");
        // Return tries to save. The missing folder is refused and the window stays open, so the
        // path can be corrected below.
        settings.Press(VK_RETURN);
        EXPECT_EQ(launcher::AcknowledgeMessage(robot), "The save location entered is not valid");

        // The picker starts at the typed folder, and answers it as the disk spells it.
        settings.Type(kSaveFolder, "c:\\charts");
        settings.Click({"Browse", 1});
        Portray(robot.Await("Browse for Folder"), "Folder picker");
        robot.Answer("Browse for Folder", "OK");
        EXPECT_EQ(settings.Text(kSaveFolder), kChartFolder);

        settings.Press('S', Held::Ctrl);
        EXPECT_FALSE(settings.IsOpen());
    });
    EXPECT_EQ(Stored("fldTemplateLocation"), kTemplateFolder);
    EXPECT_EQ(Stored("cbTargetField"), "User Defined Date");
    EXPECT_EQ(Stored("txtTargetDate"), "12/28/2027");
    EXPECT_EQ(Stored("txtAppendHeader"), "Łódź");
    EXPECT_EQ(Stored("optPD"), "0");
}

// Takes one profile through copying, choosing and deleting. The order matters: each step checks
// which profile is current, and the last ones start from the state that the deletion leaves.
TEST_F(SettingsWindow, AProfileIsCopiedChosenAndDeleted) {
    // Gives the profile a list file, to show at the end that deleting the profile removes the file
    // too.
    const std::string lists = ListFilePath(files, kProfile);
    files.CreateFolder(ListFolder(files));
    files.Write(lists, "Launch|UID|12\r\n");

    Work([](Robot& robot, const Window& /*main*/) {
        Open(robot).Menu("Save Profile As");
        const Window save_as = robot.Await("Save Profile As...");
        Portray(save_as, "Save Profile As");
        // Profiles are registry keys, where a backslash would begin a subkey. The name is refused
        // and the dialog stays open for another.
        save_as.Type("", "Site\\B");
        save_as.Press(VK_RETURN);
        EXPECT_THAT(launcher::AcknowledgeMessage(robot), HasSubstr("backslash"));
        save_as.Type("", "Site B");
        save_as.Press(VK_RETURN);

        // Saving under a new name also closes the settings, so they are opened again, now with the
        // copy as the current profile.
        const Window settings = Open(robot);
        EXPECT_EQ(settings.Text("Settings Profile:"), "Site B");
        settings.Click("Select");
        const Window choose = robot.Await("Choose Profile...");
        EXPECT_THAT(choose.Entries(""), ElementsAre(kProfile, "Site B"));
        choose.Type("", "Site\\C");
        choose.Press(VK_RETURN);
        EXPECT_THAT(launcher::AcknowledgeMessage(robot), HasSubstr("backslash"));
        // A name that no profile has gives a new one, with every default, stored once saved.
        choose.Type("", "Site C");
        Portray(choose, "Choose Profile");
        choose.Click("OK");
        EXPECT_EQ(settings.Text("Settings Profile:"), "Site C");
        EXPECT_EQ(settings.Text(kSpareField), "");

        settings.Click("Select");
        const Window again = robot.Await("Choose Profile...");
        // Site C was chosen but never saved, so it is not among the entries.
        EXPECT_THAT(again.Entries(""), ElementsAre(kProfile, "Site B"));
        again.Choose("", kProfile);
        again.Click("OK");
        EXPECT_EQ(settings.Text("Settings Profile:"), kProfile);

        // Deletes the profile shown, which is the one chosen just before. The window then falls
        // back to Default Profile with its fields empty.
        settings.Press('D', Held::Ctrl);
        EXPECT_EQ(launcher::AcknowledgeMessage(robot), "Profile deleted");
        EXPECT_EQ(settings.Text("Settings Profile:"), "Default Profile");
        EXPECT_EQ(settings.Text(kSpareField), "");
        Portray(settings, "Settings of a new user");

        // What a new user does first.
        settings.Type(kTemplates, kTemplateFolder);
        settings.Type(kSaveFolder, kChartFolder);
        settings.Choose(kSpareField, "Text30");
        settings.Choose(kEventField, "Number1");
        // The entry carries a description, but only the field's name, Finish1, is stored.
        settings.Choose(kTarget, "Finish1 - Target Date");
        settings.Choose(kProgress, "% Complete");
        settings.Press('S', Held::Ctrl);
        EXPECT_FALSE(settings.IsOpen());
        Open(robot).Click("Select");
        // The deleted profile is gone, and Default Profile is listed now that it has been saved.
        EXPECT_THAT(robot.Await("Choose Profile...").Entries(""),
                    ElementsAre("Default Profile", "Site B"));
    });
    EXPECT_EQ(Stored("ProfileName"), "Default Profile");
    EXPECT_EQ(Stored("cbTargetField"), "Finish1");
    EXPECT_FALSE(files.PathExists(lists));
}

}  // namespace
}  // namespace keldrin::test
