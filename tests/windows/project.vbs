' A script drives the stand-in for Microsoft Project: opens a file, writes and reads a task, and
' uses the test controls.
Option Explicit

Sub Check(what, holds)
    If Not holds Then WScript.Echo "FAILED: " & what
End Sub

Dim app, controls, task, calls, objects
Set app = CreateObject("MSProject.Application")
Set controls = app.TestControls
Check "no project at first", app.Projects.Count = 0
app.FileOpenEx "samples\schedule.xml"
Check "one application", CreateObject("MSProject.Application").Projects.Count = 1

objects = controls.LiveObjects
Set task = app.ActiveProject.Tasks.UniqueID(152)
Check "finish", Abs(CDbl(task.Finish) - CDbl(DateSerial(2027, 2, 12)) - 17 / 24) < 0.0001
task.Deadline = DateSerial(2027, 2, 11)
Check "slack", task.TotalSlack = -480

app.Sort "Finish", False, , , , , False, False
Check "sort", app.ActiveCell.Task.Name = "Installation and Handover"

calls = controls.Calls
controls.FailingCall = calls + 1
On Error Resume Next
task.Deadline = "NA"
Check "refusal", InStr(Err.Description, "made to fail") > 0
On Error GoTo 0
Check "a refused write has no effect", task.TotalSlack = -480
Check "calls", controls.Calls = calls + 2

Set task = Nothing
Check "objects released", controls.LiveObjects = objects
WScript.Echo "PASSED"
