/*
 * Checks how a profile is loaded from the registry, changed in memory and written back, including
 * refused names and failed writes. Constructing ProfileData loads the profile named as default,
 * SetProfileName loads another, and the saving methods write under the name then current. The
 * fixture's Store, Stored and SetDefault go to the registry directly, so results are compared
 * without passing through the class under test. WriteLog stands between the profile and the
 * registry where the order of writes matters.
 */
#include "common/text.h"
#include "tests/settings/settings_fixture.h"

namespace keldrin::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using ProfileTest = SettingsFixture;

TEST_F(ProfileTest, ANewUserGetsTheDefaultsAndNothingIsWritten) {
    const ProfileData profile(services);
    EXPECT_EQ(profile.ProfileName(), "Default Profile");
    EXPECT_EQ(profile.fldTemplateLocation, R"(C:\Keldrin\templates)");
    EXPECT_EQ(profile.fldSaveLoc, files.GetSpecialFolder(SpecialFolder::Documents));
    EXPECT_EQ(profile.cbDefaultPaths, "5");
    EXPECT_EQ(profile.txtLinesPerPage, "0");
    EXPECT_EQ(profile.cbEventType, "Settings Default");
    // Looks at the parent of the whole settings tree, so a key created by mere loading would show
    // as well.
    EXPECT_FALSE(registry.KeyExists({Hive::CurrentUser, "Software"}));
}

TEST_F(ProfileTest, EveryValueSurvivesBeingLoadedAndSavedUnderAnotherName) {
    ProfileData profile(services);
    profile.Save();
    Values values = Stored("Default Profile");
    // A newly stored value changes this count, a reminder that the round trip below must cover it.
    ASSERT_EQ(values.size(), 31U);
    int distinct = -1;
    // Each value gets its own number, -1 down to -31, so two mixed-up fields cannot cancel out.
    // Digits with a sign can be read by text and number fields alike.
    for (auto& [name, text] : values) text = std::to_string(distinct--);
    Store("Site A", values);

    profile.SetProfileName("Site A");
    // This field is not among the stored values, so the comparison below would fail if it were
    // written.
    profile.cbLists = "never stored";
    // With false the profile takes the new name only: no values are stored and the default stays
    // as it was.
    EXPECT_TRUE(profile.SaveAs("Site B", false));
    EXPECT_THAT(Stored("Site B"), IsEmpty());
    EXPECT_EQ(Default(), "Default Profile");

    // The blanks, the slash and the letters outside ASCII must all reach the key name unchanged.
    EXPECT_TRUE(profile.SaveAs(" Łódź/2 ", true));
    EXPECT_EQ(Stored(" Łódź/2 "), values);
    EXPECT_EQ(Stored("Site A"), values);
    EXPECT_EQ(ProfileData(services).ProfileName(), " Łódź/2 ");
}

TEST_F(ProfileTest, EverySaveTellsOfAFailedWrite) {
    ProfileData profile(services);
    registry.read_only = true;
    // The methods share one signature, so a list of member pointers lets each be checked for its
    // returned result.
    for (const auto save :
         {&ProfileData::Save, &ProfileData::SaveSettings, &ProfileData::SaveReportOptions,
          &ProfileData::saveExportOptions, &ProfileData::MakeDefault}) {
        EXPECT_FALSE((profile.*save)());
    }
}

// The fixture's registry, which notes the name of each value written and refuses one of them.
class WriteLog final : public Registry {
public:
    WriteLog(Registry& registry, std::string_view refused)
        : registry_(registry), refused_(refused) {}

    bool KeyExists(const RegistryKey& key) const override { return registry_.KeyExists(key); }
    std::optional<RegistryValue> Read(const RegistryKey& key,
                                      std::string_view name) const override {
        return registry_.Read(key, name);
    }
    std::vector<RegistryValue> Values(const RegistryKey& key) const override {
        return registry_.Values(key);
    }
    std::vector<std::string> GetSubKeyNames(const RegistryKey& key) const override {
        return registry_.GetSubKeyNames(key);
    }
    bool CreateKey(const RegistryKey& key) override { return registry_.CreateKey(key); }
    bool Write(const RegistryKey& key, const RegistryValue& value) override {
        // The name is noted before the refusal, so a failed write keeps its place in the sequence.
        names.push_back(value.name);
        // A refused value reports failure and never reaches the wrapped registry.
        return value.name != refused_ && registry_.Write(key, value);
    }
    bool DeleteValue(const RegistryKey& key, std::string_view name) override {
        return registry_.DeleteValue(key, name);
    }
    bool DeleteKey(const RegistryKey& key) override { return registry_.DeleteKey(key); }

    std::vector<std::string> names;

private:
    Registry& registry_;
    std::string refused_;
};

TEST_F(ProfileTest, ASaveWritesEveryValueInItsOrderAndMakesTheDefaultEvenAfterAFailedOne) {
    // Declared before the profile, which writes through it, and so destroyed after it. The refused
    // value is the first one written, which shows that the rest still follow.
    WriteLog log(registry, "cbTemplate");
    ProfileData profile({log, files, regional, project});
    profile.SaveAs("Site A", false);
    EXPECT_FALSE(profile.Save());
    // DefaultProfile appears twice because the default is set once after the first two values and
    // again after the settings. Without those two entries the 33 names leave the 31 values of a
    // profile.
    EXPECT_EQ(Join(log.names, " "),
              "cbTemplate cbEventType DefaultProfile fldTemplateLocation fldSaveLoc "
              "cbContractField txtContractDate txtContractText cbEmptyField cbMSIDField "
              "cbTargetField txtTargetDate optMD optPD fldCustCol1Name cbCustCol1Field "
              "fldCustCol2Name cbCustCol2Field cbDescPrependField cbAppendField cbAppendFieldID "
              "cbProgressType ckPercCompText cbContractFieldID cbDescPrependFieldID "
              "txtAppendHeader cbDefaultPaths txtLinesPerPage optTaskMS optMEFName "
              "DefaultProfile fldLookIn chkSubDir");
    EXPECT_EQ(Default(), "Site A");
}

TEST_F(ProfileTest, ANameThatAddressesAnotherKeyIsRefusedAndNeverLocksTheUserOut) {
    // An empty name would address the Profiles key itself, a backslash a key further down, and
    // text after a NUL would be lost to a reader that stops there.
    for (const std::string& name : {""s, "  "s, "A\\B"s, "Default Profile\0x"s}) {
        SCOPED_TRACE(name);
        // Stores the name up to its NUL, or whole if it has none, because find then returns npos.
        // Even with such a default in the registry the constructor must succeed.
        SetDefault(name.substr(0, name.find('\0')));
        ProfileData profile(services);
        profile.txtContractText = "unsaved";
        EXPECT_THROW(profile.SetProfileName(name), Error);
        EXPECT_THROW(profile.SaveAs(name, true), Error);
        // The name is checked before anything changes, so both the old name and the unsaved edit
        // outlive the exceptions.
        EXPECT_EQ(profile.ProfileName(), "Default Profile");
        EXPECT_EQ(profile.txtContractText, "unsaved");
        EXPECT_THAT(Profiles(), IsEmpty());
    }
}

TEST_F(ProfileTest, DeleteSparesTheDefaultProfileInAnyCase) {
    Store("Default Profile", {{"cbEmptyField", "Text1"}});
    Store("Site A", {{"cbEmptyField", "Text2"}});
    // The case differs from the stored key, so an exact comparison would let the default profile
    // be deleted.
    SetDefault("default PROFILE");
    ProfileData profile(services);
    EXPECT_EQ(profile.Delete(), "You cannot delete the default profile");

    profile.SetProfileName("Site A");
    EXPECT_EQ(profile.Delete(), "Profile Deleted");
    EXPECT_THAT(Profiles(), ElementsAre("Default Profile"));
    // Deleting the current profile falls back to the default one: it is named as default again in
    // its usual spelling, and its values are loaded.
    EXPECT_EQ(Default(), "Default Profile");
    EXPECT_EQ(profile.cbEmptyField, "Text1");
}

TEST_F(ProfileTest, AStoredNumberThatIsNoneNamesItself) {
    for (const auto& [name, text] :
         Values{{"optMD", "yes"}, {"chkSubDir", "40000"}, {"cbAppendFieldID", ""}}) {
        Store(name, {{name, text}});
        SetDefault(name);
        // The profile is named after the value too, so the word "value" in front makes sure the
        // message speaks of the value.
        EXPECT_THAT([&] { ProfileData{services}; },
                    ThrowsMessage<Error>(HasSubstr("value " + name)));
    }
}

TEST_F(ProfileTest, MissingFieldConstantsAreCompletedWhateverThePreviousProfileHeld) {
    Store("Default Profile", {{"cbAppendField", "Text1"}, {"cbAppendFieldID", "7"}});
    Store("Old", {{"cbAppendField", "Unique ID"},
                  {"cbDescPrependField", "Text5"},
                  {"cbContractField", "User Defined Date"}});
    ProfileData profile(services);
    // With no project held the constant cannot be looked up. It must become 0 and not keep the 7
    // of the profile loaded before, and the load must not connect to the project by itself.
    profile.SetProfileName("Old");
    EXPECT_EQ(profile.cbAppendFieldID, 0);
    EXPECT_FALSE(project.IsHeld());

    project.App();
    profile.GetDefault();
    EXPECT_EQ(profile.cbAppendFieldID, 7);
    // The project is held now, so the missing constants are looked up by field name, and 7 is
    // again what must not remain.
    profile.SetProfileName("Old");
    EXPECT_EQ(profile.cbAppendFieldID, kUniqueID);
    // A user defined date is not a field of the project, so there is no constant to find.
    EXPECT_EQ(profile.cbContractFieldID, 0);
    // The completed constant is written back to the profile without a call to save.
    EXPECT_EQ(Stored("Old")["cbDescPrependFieldID"], std::to_string(kText5));
}

TEST_F(ProfileTest, OnlyARealChangeOfTheExportOptionsCounts) {
    Store("Default Profile", {{"fldLookIn", "C:\\Été"}, {"chkSubDir", "1"}});
    ProfileData profile(services);
    // Differs from the stored path in case alone, including the accented letters, and so does not
    // count as a change.
    profile.SetLookIn("c:\\éTÉ");
    profile.SetSubDir(1);
    EXPECT_FALSE(profile.HasChanged());

    profile.SetSubDir(0);
    // Setting an equal path must not take back the change noted for the subfolder option.
    profile.SetLookIn("C:\\Été");
    EXPECT_TRUE(profile.HasChanged());
    profile.SaveSettings();
    EXPECT_FALSE(profile.HasChanged());
    profile.SetLookIn("D:\\");
    EXPECT_TRUE(profile.HasChanged());
}

TEST_F(ProfileTest, LoadProfilesStoresTheFirstProfileOnly) {
    Form form("form", "", {});
    ComboBox list(form, "cbProfile", {});
    settings.LoadProfiles(list);
    EXPECT_EQ(list.Text(), "Default Profile");
    // With no profile stored, filling the list saves the current one so that there is something to
    // choose.
    EXPECT_THAT(Profiles(), ElementsAre("Default Profile"));

    settings.CurrentProfile().SetProfileName("Unsaved");
    settings.LoadProfiles(list);
    // The unsaved profile is neither stored nor listed now that another exists, and nothing is
    // selected. The single entry also shows that the list is emptied before it is filled.
    EXPECT_THAT(User(form).Entries("cbProfile"), ElementsAre("Default Profile"));
    EXPECT_EQ(list.Text(), "");
}

}  // namespace
}  // namespace keldrin::test
