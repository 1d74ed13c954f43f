' A script opens a schedule, has the driving paths of an event tagged, and finds all else as before.
Option Explicit

Dim profile, app, tasks, review, tagField, analysis

Sub ExpectTags(paths, expected)
    Dim task, tags
    analysis.NumPaths = paths
    If Not IsEmpty(analysis.IdentifyPaths) Then WScript.Echo "FAILED: IdentifyPaths gave a value"
    For Each task In app.ActiveProject.Tasks
        tags = tags & task.Name & "=" & task.GetField(tagField) & " "
    Next
    If Trim(tags) <> expected Then WScript.Echo "FAILED: " & paths & " paths gave " & tags
End Sub

Sub ExpectDate(what, actual, day, time)
    If Abs(CDbl(actual) - CDbl(day) - CDbl(time)) > 1 / 86400 Then
        WScript.Echo "FAILED: " & what & " is " & actual
    End If
End Sub

Set profile = CreateObject("Keldrin2016.ProfileData")
profile.cbEmptyField = "Text20"
profile.cbMSIDField = "Text1"
profile.cbTargetField = "Constraint Date"
profile.SaveAs "Script"

Set app = CreateObject("MSProject.Application")
app.FileOpenEx Replace(WScript.ScriptFullName, ".vbs", ".xml")
tagField = app.FieldNameToFieldConstant("Text20")
Set tasks = app.ActiveProject.Tasks
Set review = tasks.UniqueID(16)

Set analysis = CreateObject("Keldrin2016.KLInterface")
analysis.MilestoneTask = review
ExpectTags 5, "Design=P1 Build=P1 Order=P2 Permit=P3 Newsletter= Review=P1"
ExpectTags 2, "Design=P1 Build=P1 Order=P2 Permit= Newsletter= Review=P1"

If review.ConstraintType <> 7 Then WScript.Echo "FAILED: constraint " & review.ConstraintType
ExpectDate "the constraint date", review.ConstraintDate, DateSerial(2026, 1, 20), TimeSerial(9, 45, 0)
ExpectDate "the deadline", tasks.UniqueID(13).Deadline, DateSerial(2026, 1, 8), TimeSerial(0, 0, 0)
WScript.Echo "PASSED"
