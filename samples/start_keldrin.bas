Attribute VB_Name = "StartKeldrin"
' Starts the add-in from Microsoft Project. Register Keldrin2016.dll with regsvr32, import this file
' in the Visual Basic editor (File > Import File), and run the macro or put it on the ribbon.
Option Explicit

Public Sub ShowKeldrin()
    CreateObject("Keldrin2016.Keldrin").Show
End Sub
