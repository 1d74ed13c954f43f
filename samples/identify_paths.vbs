' Finds the paths that drive an event through KLInterface, without windows or charts, and lists
' their tasks. Here, with the sample schedule:
'
'   scripts/cscript samples/identify_paths.vbs samples/schedule.xml 152
'
' The default profile says which fields to use. If it names no spare field yet, the script stores
' those of the sample schedule.
Option Explicit

If WScript.Arguments.Count <> 2 Then
    WScript.Echo "Usage: identify_paths.vbs SCHEDULE UNIQUE-ID"
    WScript.Quit 2
End If

Sub QuitOnError(message)
    If Err.Number = 0 Then Exit Sub
    WScript.Echo message
    WScript.Quit 1
End Sub

Dim project, majorEvent, profile, analysis, tagField, path, task
Set project = CreateObject("MSProject.Application")
On Error Resume Next
project.FileOpenEx WScript.Arguments(0)
QuitOnError "Cannot open " & WScript.Arguments(0)
Set majorEvent = project.ActiveProject.Tasks.UniqueID(CLng(WScript.Arguments(1)))
QuitOnError "No task has the Unique ID " & WScript.Arguments(1)
On Error GoTo 0

Set profile = CreateObject("Keldrin2016.ProfileData")
If profile.cbEmptyField = "" Then
    profile.cbEmptyField = "Text20"
    profile.cbMSIDField = "Text1"
    profile.cbTargetField = "Finish1"
    profile.Save
End If

Set analysis = CreateObject("Keldrin2016.KLInterface")
analysis.MilestoneTask = majorEvent
analysis.NumPaths = 5
analysis.IdentifyPaths

' Each task of path n now carries the tag "Pn" in the spare field.
tagField = project.FieldNameToFieldConstant(profile.cbEmptyField)
For path = 1 To 5
    For Each task In project.ActiveProject.Tasks
        If Not task Is Nothing Then
            If task.GetField(tagField) = "P" & path Then WScript.Echo "P" & path & " " & task.Name
        End If
    Next
Next
