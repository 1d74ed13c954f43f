' A script reaches a stand-in: a report arrives, and a wrong call is refused with a description.
Option Explicit

Dim support
Set support = CreateObject(WScript.Arguments(0))
support.DisplayName = "Keldrin"
support.SubmitError "Line: 7^"
If CreateObject(WScript.Arguments(0)).LastReport <> "Line: 7^" Then WScript.Echo "FAILED: no report"

On Error Resume Next
support.SubmitError 7
If Err.Number <> 13 Or InStr(Err.Description, "Report") = 0 Then
    WScript.Echo "FAILED: " & Err.Number & " " & Err.Description
End If
WScript.Echo "PASSED"
