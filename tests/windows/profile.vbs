' A script saves a profile and reads it back through a second object.
Option Explicit

Sub Expect(what, actual, expected)
    If actual <> expected Then WScript.Echo "FAILED: " & what & " is " & actual
End Sub

Sub ExpectError(what, number)
    Expect what & ": error", Err.Number, number
    Expect what & ": described", Err.Description <> "", True
    Err.Clear
End Sub

Dim saved, loaded, name
name = "Weekly review"

Set saved = CreateObject("Keldrin2016.ProfileData")
Expect "the first name", saved.ProfileName, "Default Profile"
saved.cbEmptyField = "Text7"
saved.txtContractText = "Contract"
saved.optMEFName = True
saved.cbAppendFieldID = 188743731
saved.fldLookIn = "C:\Charts"
Expect "HasChanged", saved.HasChanged, True

saved.SaveAs "Unsaved", False
Expect "the default before a save", CreateObject("Keldrin2016.ProfileData").ProfileName, "Default Profile"
saved.SaveAs name

Set loaded = CreateObject("Keldrin2016.ProfileData")
Expect "ProfileName", loaded.ProfileName, name
Expect "cbEmptyField", loaded.cbEmptyField, "Text7"
Expect "txtContractText", loaded.txtContractText, "Contract"
Expect "optMEFName", loaded.optMEFName, -1
Expect "cbAppendFieldID", loaded.cbAppendFieldID, 188743731
Expect "fldLookIn", loaded.fldLookIn, "C:\Charts"
Expect "HasChanged after loading", loaded.HasChanged, False

Dim addIn, analysis
Set addIn = CreateObject("Keldrin2016.Keldrin")
Expect "no AppInstance", addIn.AppInstance Is Nothing, True
Set addIn.AppInstance = saved
Expect "AppInstance", addIn.AppInstance Is saved, True

' Either form of assignment is taken.
Set analysis = CreateObject("Keldrin2016.KLInterface")
analysis.MilestoneTask = saved
Set analysis.MilestoneTask = Nothing

On Error Resume Next
loaded.optMD = "many"
ExpectError "a text for a number", 13
loaded.ProfileName = "a\b"
ExpectError "a name with a backslash", 5
analysis.IdentifyPaths
ExpectError "no task", 91
' A key name longer than the registry takes: the save fails, as it always has, without a word.
loaded.SaveAs String(300, "n")
Expect "a save that cannot be written: error", Err.Number, 0
On Error GoTo 0

Expect "Delete", loaded.Delete, "Profile Deleted"
Expect "Delete again", loaded.Delete, "You cannot delete the default profile"
WScript.Echo "PASSED"
