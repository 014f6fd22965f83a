// The one list of every text the user can see: name, number, text.
// StringTable.h turns it into the TextId names, StringTable.cpp into the
// lookup table, so the two can never disagree. Keep it sorted by number.
//
// Numbers below 100000 are the program's own string-table numbers; texts
// that never had a number get numbers from 100000 up, grouped by subsystem.
// Texts are byte-exact (double blanks are meant); placeholders are printf's.
//
// No include guard: included once by each of the two users with its own
// KVR_TEXT.

// Options property sheet caption
KVR_TEXT(SettingsCaption, 106, "Settings...")

// Meter clock result
KVR_TEXT(MeterAndComputerClock, 61461,
         "METER CLOCK\n\nToday is:\t\t%s, %s\nCurrent time is:\t%s\n\n\n"
         "COMPUTER CLOCK\n\nToday is:\t\t%s\nCurrent time is:\t%s")
// Meter link window status
KVR_TEXT(LinkingWithMeter, 61462, "Linking with meter...")
// Meter settings commands: the cable question
KVR_TEXT(CableQuestionContinue, 61463,
         "Before proceeding the interface cable must be connected properly and the meter must be on."
         "  Do you wish to continue?")
// Document properties: refused target bands
KVR_TEXT(DocTargetBoundaryInvalid, 61465,
         "Low boundary is greater than high boundary.  Check low and high boundary settings for "
         "mg/dL and mmol/L.  Ensure that low boundary is less than or equal to high boundary.")
// Meter link window status
KVR_TEXT(DownloadingData, 61466, "Downloading data...")
// Chart title: last name, first name, serial number
KVR_TEXT(ChartTitleFormat, 61470, "%s, %s [%s]")
// Time ranges dialog: refused ranges
KVR_TEXT(TimeRangeReversed, 61474,
         "Invalid range(s).  Please ensure that ranges begin with an earlier time and end with a "
         "later time.\n\nFor example:\n\n6:00 A.M. TO 9:00 A.M. [CORRECT]\n\n"
         "9:00 A.M. TO 6:00 A.M. [INCORRECT]")
KVR_TEXT(TimeRangeOverlap, 61475,
         "Invalid range(s) (range overlaps).  Please ensure that time ranges do no overlap into "
         "other time range.\n\nFor example:\n\n6:00 A.M. TO 9:00 A.M. and 11:00 A.M. TO 2:00 P.M. "
         "[CORRECT]\n\n6:00 A.M. TO 9:00 A.M. and 8:00 A.M. TO 11:00 A.M. [INCORRECT]")
// Clearing the meter's memory
KVR_TEXT(ClearMeterQuestion, 61477,
         "If you continue, the meter's memory will be completely erased!  Do you wish to continue?")
KVR_TEXT(MeterMemoryCleared, 61478, "Meter's memory has been cleared.")
// Serial port
KVR_TEXT(ComPortOpenFailed, 61479,
         "WARNING!  Unable to open the Com-Port.\nIs another session active?")
// Download type dialog
KVR_TEXT(CableQuestionDownloadType, 61481,
         "Before proceeding the interface cable must be connected properly and the meter must be on."
         "  Please indicate retrieval type.")
// Download failures, by result code
KVR_TEXT(DialogAllocFailed, 61483, "Could not allocate memory for dialog.")
KVR_TEXT(DialogCreateFailed, 61484, "Failed to create dialog.")
KVR_TEXT(InitialLinkingExit, 61485, "Initial linking exit.")
KVR_TEXT(BadParseInitialLink, 61486, "Bad parse from initial link.")
KVR_TEXT(MainLinkingProblem, 61487, "Main linking problem.")
KVR_TEXT(BadParsingOfUnits, 61488, "Bad parsing of units.")
KVR_TEXT(NoUsableReadings, 61489, "No usable readings in meter.")
KVR_TEXT(ReadingsTimeout, 61490, "Timeout error while retrieving readings.")
KVR_TEXT(LineTestFailed, 61491, "Line test failed.")
// Glucose unit names
KVR_TEXT(UnitMgdl, 61492, "mg/dL")
KVR_TEXT(UnitMmol, 61493, "mmol/L")
// Settings store failures
KVR_TEXT(UnableToSaveMgdlTarget, 61494, "Unable to save mg/dL target.")
KVR_TEXT(UnableToSaveMmolTarget, 61495, "Unable to save mmol/L target.")
KVR_TEXT(UnableToSavePrintOption, 61496, "Unable to save print option.")
KVR_TEXT(UnableToSaveDateFormat, 61497, "Unable to save date format.")
KVR_TEXT(UnableToSaveTimeFormat, 61498, "Unable to save time format.")
KVR_TEXT(UnableToSaveUnitFormat, 61499, "Unable to save unit format.")
KVR_TEXT(UnableToSaveDocTargetFormat, 61500, "Unable to save document target format.")
// Application target bands: refused bands
KVR_TEXT(MgdlTargetNotChanged, 61501,
         "Low boundary is greater than high boundary - mg/dL target was not changed!  "
         "Check low and high boundary settings.")
KVR_TEXT(MmolTargetNotChanged, 61502,
         "Low boundary is greater than high boundary - mmol/L target was not changed!  "
         "Check low and high boundary settings.")
// Main chart axis
KVR_TEXT(AxisReading, 61503, "Reading")
// Meter settings results; 61515 also labels the A.M./P.M. choice
KVR_TEXT(ClockAmPm, 61515, "A.M./P.M.")
KVR_TEXT(Clock24HourResult, 61516, "24 hour.")
KVR_TEXT(DateOrderMdyResult, 61517, "M/D/Y")
KVR_TEXT(DateOrderDmyResult, 61518, "D/M/Y")
KVR_TEXT(PunctuationDecimalPoint, 61519, "Decimal point.")
KVR_TEXT(PunctuationComma, 61520, "Comma.")
// Readings list: shown unit differs from the stored one
KVR_TEXT(UnitConversionWarning, 61528,
         "Original document units are %s.  Precision will be lost when converting the blood "
         "glucose values to a different unit.  The converted values (from %s units to %s units) "
         "will be displayed.\n\nDocument:  %s\n\nUnit Conversion:  1 mmol/L = 18 mg/dL")
// Column header of the text export and the readings print
KVR_TEXT(ReadingColumnHeader, 61529,
         "%sNo.     DOW   %s   Time       %-10s Event/Insulin Type%s")
// Time range chart axis
KVR_TEXT(AxisTimeRange, 61537, "Time Range")
// Settings store failures
KVR_TEXT(UnableToSaveGraphDisplay, 61539, "Unable to save graph display.")
// Target chart labels, one per line
KVR_TEXT(TargetLegend, 61542, "Low (-)\nTarget (o)\nHigh (+)")
// Day of week chart axis
KVR_TEXT(AxisDayOfWeek, 61543, "Day of Week")
// Meter settings commands: box titles
KVR_TEXT(CaptionStripCode, 61544, "Strip code...")
KVR_TEXT(CaptionBeep, 61545, "Beep setting...")
KVR_TEXT(CaptionTimeFormat, 61546, "Time display format...")
KVR_TEXT(CaptionDateFormat, 61547, "Date display format...")
KVR_TEXT(CaptionGlucoseUnits, 61548, "Glucose units...")
KVR_TEXT(CaptionPunctuation, 61549, "Punctuation...")
KVR_TEXT(CaptionLanguage, 61550, "Language...")
// Meter settings results
KVR_TEXT(BeepOn, 61551, "Beep is on.")
KVR_TEXT(BeepOff, 61552, "Beep is off.")
// Settings store failures
KVR_TEXT(UnableToSaveStackedXAxis, 61553, "Unable to save stacked bar (x-axis) display format.")
// Chart axes, subtitles and labels
KVR_TEXT(AxisTimeOfDay, 61555, "Time (24 hour day)")
KVR_TEXT(TargetChartSubtitle, 61556, "Readings: %u;  Target: (%s-%s) %s")
KVR_TEXT(DatedSubtitle, 61557, "Readings: %u;  %s To %s")
KVR_TEXT(AverageMgdl, 61558, "Average mg/dL")
KVR_TEXT(AverageMmol, 61559, "Average mmol/L")
KVR_TEXT(UndatedSubtitle, 61560, "Readings: %u")
KVR_TEXT(DateRangeLine, 61561, "|From %s To %s|")
KVR_TEXT(AxisReadingCount, 61566, "# of Readings")
// The fifth time range, the fifth glucose band
KVR_TEXT(Other, 61567, "Other")

// Application name and the start-up disclaimer
KVR_TEXT(AppTitle, 100000, "Kelvora")
KVR_TEXT(Disclaimer, 100001,
         "Kelvora is not intended to make or help make any medical decision.  The information "
         "contained within Kelvora may be incorrect.  To continue, do you understand the above and "
         "agree to accept all responsibility while using Kelvora?")

// About box
KVR_TEXT(AboutVersion, 100010, "(v4.6)")
KVR_TEXT(AboutMemoryKb, 100011, "%lu KB")
KVR_TEXT(AboutDiskFreeKb, 100012, "%lu KB Free on %c:")
KVR_TEXT(AboutUnavailable, 100013, "Unavailable")

// Buttons shared by the dialogs
KVR_TEXT(ButtonOk, 100100, "OK")
KVR_TEXT(ButtonCancel, 100101, "Cancel")
KVR_TEXT(Am, 100102, "AM")
KVR_TEXT(Pm, 100103, "PM")
KVR_TEXT(ButtonApply, 100104, "Apply")

// Document templates: window title, base name, new name, filter, extension, type id, type name
KVR_TEXT(ReadingsDocTemplate, 100200,
         "Kelvora\n\nKVR Document\nKVR Document (*.kvr)\n.kvr\nKVR.Document\nKVR Document")
KVR_TEXT(GraphDocTemplate, 100201,
         "Kelvora\n\nKVR Graph\nKVR Graph (*.kvg)\n.kvg\nKVR.Graph\nKVR Graph")

// Download: a datalog without readings
KVR_TEXT(NoRealReadings, 100300, "Meter does not contain any 'real' readings.")

// Download type dialog
KVR_TEXT(DownloadTypeCaption, 100310, "Download type...")
KVR_TEXT(DownloadTypeDatalog, 100311, "Datalog")
KVR_TEXT(DownloadTypeInsulinDatalog, 100312, "Insulin + Datalog")

// Set Clock dialog
KVR_TEXT(SetClockCaption, 100320, "Setting Clock...")
KVR_TEXT(SetClockOk, 100321, "&OK")
KVR_TEXT(SetClockCancel, 100322, "&Cancel")
KVR_TEXT(SetClockDateLabel, 100323, "Month  /   Day   /   Year")
KVR_TEXT(SetClockTimeLabel, 100324, "  Hours :  Minutes : Seconds")

// Serial port warning: its detail, what failed and what the user can do
KVR_TEXT(PortDetailMappedDevice, 100330, "%s is the device %s.")
KVR_TEXT(PortDetailNamedDevice, 100331, "The device is %s.")
KVR_TEXT(PortDetailSystemReason, 100332, "The system said: %s")
KVR_TEXT(PortDetailMissingMapped, 100333,
         "The device does not exist. Check that the cable or adapter is plugged in, or choose another port in "
         "the options. The profile maps %s to a device with the key %s in the section [Ports].")
KVR_TEXT(PortDetailMissingNamed, 100334,
         "The device does not exist. Check that the cable or adapter is plugged in and that the device's name "
         "is right.")
KVR_TEXT(PortDetailSerialDevices, 100335, "Serial devices on this system: %s.")
KVR_TEXT(PortDetailNoSerialDevices, 100336, "This system shows no serial devices.")
KVR_TEXT(PortDetailJoinGroup, 100337,
         "Your account may not use this device. Its group \"%s\" may; ask for your account to be added to that "
         "group (for example with \"sudo usermod -aG %s $USER\"), then log out and in again.")
KVR_TEXT(PortDetailNotAccessible, 100338,
         "Your account may not read and write this device. \"ls -l %s\" shows who may; ask whoever looks "
         "after this computer for access.")
KVR_TEXT(PortDetailInUse, 100339, "Another program may be using the port. Close it and try again.")
KVR_TEXT(PortDetailMissingMappedCommandLine, 100340,
         "The device does not exist. Check that the cable or adapter is plugged in, or name another port with "
         "--port N or the device with --device PATH. The profile maps %s to a device with the key %s in the "
         "section [Ports].")
KVR_TEXT(PortDetailMissingNamedCommandLine, 100341,
         "The device does not exist. Check that the cable or adapter is plugged in and that the device's name "
         "is right, or name another with --device PATH.")

// Statistics report lines
KVR_TEXT(StatSerialNumber, 100400, "Meter serial number:  %s")
KVR_TEXT(StatComputerClock, 100401, "Computer's clock at time of download:  %s")
KVR_TEXT(StatMeterClock, 100402, "Meter's clock at time of download:  %s")
KVR_TEXT(StatReadingsDownloaded, 100403, "Readings downloaded:  %u")
KVR_TEXT(StatCheckstripOmitted, 100404, "Checkstrip readings omitted:  %u")
KVR_TEXT(StatControlOmitted, 100405, "Control solution readings omitted:  %u")
KVR_TEXT(StatReadingsUsed, 100406, "Readings used:  %u")
KVR_TEXT(StatReadingsGreater, 100407, "Readings greater than %s:  %u")
KVR_TEXT(StatSuspectReadings, 100408, "Suspect readings:  %u")
KVR_TEXT(StatRange, 100409, "Range (Min. - Max.):  %.1f - %.1f")
KVR_TEXT(StatMean, 100410, "Mean [Average]:  %.2f")
KVR_TEXT(StatMedian, 100411, "Median:  %.1f")
KVR_TEXT(StatStdDev, 100412, "Standard deviation:  %.2f")
KVR_TEXT(StatCoefVar, 100413, "Coefficient of variation:  %.2f%%")
// The meter's upper limit, in the "greater than" line
KVR_TEXT(MeterLimitMgdl, 100414, "600.0 mg/dL")
KVR_TEXT(MeterLimitMmol, 100415, "33.3 mmol/L")
// Statistics failure
KVR_TEXT(MedianMemoryFailed, 100416, "Unable to allocate memory in order to calculate median.")
// The value of a reading over the meter's range, wherever a person reads it
KVR_TEXT(OverRangeValue, 100417, "HIGH")

// Exports and logbook: outcome and file dialogs
KVR_TEXT(ExportWriteFailed, 100500, "Could not write/export to file.")
KVR_TEXT(ExportSucceeded, 100501, "Export of data was successful.")
KVR_TEXT(CommaExportFilter, 100502, "Data Files (*.txt;*.cdf)|*.txt;*.cdf|All Files (*.*)|*.*||")
KVR_TEXT(TextExportFilter, 100503, "Data Files (*.txt)|*.txt|All Files (*.*)|*.*||")
KVR_TEXT(LogbookFilter, 100504, "Logbook Files (*.txt;*.lbf)|*.txt;*.lbf|All Files (*.*)|*.*||")
// Date captions of the column headers
KVR_TEXT(DateCaptionMdyyyy, 100510, "MM-DD-YYYY")
KVR_TEXT(DateCaptionDmyyyy, 100511, "DD-MM-YYYY")
KVR_TEXT(DateCaptionMdyy, 100512, "MM-DD-YY")
KVR_TEXT(DateCaptionDmyy, 100513, "DD-MM-YY")
// Logbook header line: date caption, then the delimiter five times
KVR_TEXT(LogbookHeader, 100520,
         "Day %s%cBreakfast   %cLunch       %cDinner      %cBedtime     %cOther")
// The logbook's print job: the document's title
KVR_TEXT(LogbookJobName, 100521, "%1 logbook")

// Readings list column titles
KVR_TEXT(ColumnDayOfWeek, 100600, "DOW")
KVR_TEXT(ColumnMonth, 100601, "Month")
KVR_TEXT(ColumnDay, 100602, "Day")
KVR_TEXT(ColumnYear, 100603, "Year")
KVR_TEXT(ColumnAmPm, 100604, "AM/PM")
KVR_TEXT(Column24Hour, 100605, "24hr.")
KVR_TEXT(ColumnEvent, 100606, "Event")

// Readings print
KVR_TEXT(PrintAllQuestion, 100700,
         "Do you wish to print all readings?\n\n(Yes = All readings)\n(No = Selected Readings)")
KVR_TEXT(PrintPageNumber, 100701, "Page %d")

// Statistics pane labels
KVR_TEXT(PaneSetSize, 100800, "Set Size")
KVR_TEXT(PaneAverage, 100801, "Average")
KVR_TEXT(PaneMinimum, 100802, "Minimum")
KVR_TEXT(PaneMaximum, 100803, "Maximum")
KVR_TEXT(PaneMedian, 100804, "Median")
KVR_TEXT(PaneStdDev, 100805, "Stand. Deviation")
KVR_TEXT(PaneCoefVar, 100806, "Coeff. of Variation")

// Graph documents and views
KVR_TEXT(GraphAllQuestion, 100900,
         "Do you wish to graph all readings?\n\n(Yes = All readings)\n(No = Selected Readings)")
KVR_TEXT(GraphNoSelection, 100901,
         "No readings were selected.  Therefore, graph was unable to be created.")
KVR_TEXT(GraphSaveKindError, 100902, "Application Error (<<).")
KVR_TEXT(GraphLoadKindError, 100903, "Application Error (>>).")
KVR_TEXT(GraphCreateFailed, 100904, "Unable to create graph.")
KVR_TEXT(StackedGroupingQuestion, 100905,
         "Do you wish to graph using time ranges or events?\n\n(Yes = Time Ranges)\n(No = Events)")
KVR_TEXT(EventGroupLabel, 100906, "Ev%u")
// Point labels of the day-of-week and time-range charts (each ends in a tab)
KVR_TEXT(CountedLabel, 100907, "%s [%u]\t")
KVR_TEXT(TimeRangeLabel, 100908, "%s (%s)-(%s) [%u]\t")
// A slice of the target chart's pie: its label and count, with its share
KVR_TEXT(PieSliceLabel, 100909, "%s: %.0f")
// Names of the four time ranges (the fifth is Other)
KVR_TEXT(RangeBreakfast, 100910, "Breakfast")
KVR_TEXT(RangeLunch, 100911, "Lunch")
KVR_TEXT(RangeDinner, 100912, "Dinner")
KVR_TEXT(RangeBedtime, 100913, "Bedtime")
KVR_TEXT(PieSliceShareLabel, 100914, "%s: %.0f (%.1f%%)")
KVR_TEXT(ChartCopyFailed, 100916, "Unable to copy the chart to the clipboard.")
// Chart properties dialog
KVR_TEXT(ChartPropertiesCaption, 100920, "Chart Properties")
KVR_TEXT(ChartPlottingStyle, 100921, "&Plotting style:")
KVR_TEXT(ChartStylePointsAndLine, 100922, "Points and line")
KVR_TEXT(ChartStylePoints, 100923, "Points")
KVR_TEXT(ChartStyleBars, 100924, "Bars")
KVR_TEXT(ChartGridLines, 100925, "&Grid lines")
KVR_TEXT(ChartLegend, 100926, "&Legend")
KVR_TEXT(ChartPointMarkers, 100927, "Point &markers:")
KVR_TEXT(ChartMarkersNone, 100928, "None")
KVR_TEXT(ChartMarkersWhereApart, 100929, "Where the points are apart")
KVR_TEXT(ChartMarkersAlways, 100930, "Always")
KVR_TEXT(ChartLineWidth, 100931, "Line &width (%):")
KVR_TEXT(ChartTitleSize, 100932, "&Title size (%):")

// Graph Blood Glucose Ranges dialog
KVR_TEXT(GlucoseRangesCaption, 101000, "Graph Blood Glucose Ranges")
KVR_TEXT(MgdlBoundsGroup, 101001, "mg/dL (boundaries: low to high)")
KVR_TEXT(MmolBoundsGroup, 101002, "mmol/L (boundaries: low to high)")
KVR_TEXT(BoundsTo, 101003, "to")
KVR_TEXT(GlucoseRangeReversed, 101004,
         "A high boundary was less than a low boundary.  All high boundaries must be greater than "
         "low boundaries.  Please check ranges.")
KVR_TEXT(GlucoseRangeOverlap, 101005,
         "A range is overlapping another range.  Ranges cannot overlap.  Please check ranges.")
KVR_TEXT(UnableToSaveGlucoseRange, 101006, "Unable to save graph blood glucose range.")

// Options property sheet: tabs and choices
KVR_TEXT(TabSerialPort, 101100, "Serial Port")
KVR_TEXT(TabTarget, 101101, "Target")
KVR_TEXT(TabPrinting, 101102, "Printing")
KVR_TEXT(TabDocumentDisplay, 101103, "Document Display")
KVR_TEXT(PortCom1, 101110, "COM 1")
KVR_TEXT(PortCom2, 101111, "COM 2")
KVR_TEXT(PortCom3, 101112, "COM 3")
KVR_TEXT(PortCom4, 101113, "COM 4")
// Serial Port page: the device each port stands for
KVR_TEXT(PortDeviceHeading, 101114, "Device")
KVR_TEXT(UnableToSaveSerialPort, 101115, "Unable to save serial port.")
KVR_TEXT(PrintDataGroup, 101120, "Data")
KVR_TEXT(PrintAllItems, 101121, "Print all items")
KVR_TEXT(PrintSelectedItems, 101122, "Print selected items")
KVR_TEXT(PromptForChoice, 101123, "Prompt for choice")
KVR_TEXT(DateDisplayGroup, 101130, "Date Display Format")
KVR_TEXT(TimeDisplayGroup, 101131, "Time Display Format")
KVR_TEXT(UnitDisplayGroup, 101132, "Unit Display Format")
KVR_TEXT(GraphDisplayGroup, 101133, "Graph Display")
KVR_TEXT(StackedXAxisGroup, 101134, "Stacked Bar Chart (X-Axis)")
KVR_TEXT(UseDocumentSetting, 101140, "Use document setting")
KVR_TEXT(UseApplicationSetting, 101141, "Use application setting")
KVR_TEXT(MonthDayYear, 101142, "Month-Day-Year")
KVR_TEXT(DayMonthYear, 101143, "Day-Month-Year")
KVR_TEXT(Clock24Hour, 101144, "24 hour")
KVR_TEXT(AllReadings, 101145, "All readings")
KVR_TEXT(SelectedReadings, 101146, "Selected readings")
KVR_TEXT(GroupByTimeRanges, 101147, "Time Ranges")
KVR_TEXT(GroupByEvents, 101148, "Events")

// Document Properties dialog
KVR_TEXT(DocPropertiesCaption, 101200, "Document Properties")
KVR_TEXT(NameGroup, 101201, "Name")
KVR_TEXT(FirstNameLabel, 101202, "First:")
KVR_TEXT(LastNameLabel, 101203, "Last:")
KVR_TEXT(CommentsGroup, 101204, "Comments")
// Document Properties: characters a readings document's 8-bit texts cannot hold
KVR_TEXT(DocTextNotSavable, 101205,
         "The name or the comments hold characters that a readings document cannot keep: %1\n\n"
         "Please replace them.")

// Log Book/Time Ranges dialog
KVR_TEXT(TimeRangesCaption, 101300, "Log Book/Time Ranges")
KVR_TEXT(HoursMinutesLabel, 101301, "Hours : Minutes")
KVR_TEXT(TimeRangeTo, 101302, "TO")
KVR_TEXT(DelimiterGroup, 101303, "Delimiter")
// Log Book/Time Ranges dialog: the profile could not be written
KVR_TEXT(UnableToSaveTimeRanges, 101304, "Unable to save time ranges.")
KVR_TEXT(UnableToSaveDelimiter, 101305, "Unable to save logbook delimiter.")

// Download Log dialog
KVR_TEXT(DownloadLogCaption, 101400, "Download Log...")
KVR_TEXT(DownloadLogGroup, 101401, "Last ten downloads...")
KVR_TEXT(DownloadLogLine1, 101411, "1)")
KVR_TEXT(DownloadLogLine2, 101412, "2)")
KVR_TEXT(DownloadLogLine3, 101413, "3)")
KVR_TEXT(DownloadLogLine4, 101414, "4)")
KVR_TEXT(DownloadLogLine5, 101415, "5)")
KVR_TEXT(DownloadLogLine6, 101416, "6)")
KVR_TEXT(DownloadLogLine7, 101417, "7)")
KVR_TEXT(DownloadLogLine8, 101418, "8)")
KVR_TEXT(DownloadLogLine9, 101419, "9)")
KVR_TEXT(DownloadLogLine10, 101420, "10)")

// Status-bar prompts of commands; after a line break, the tooltip
KVR_TEXT(PromptNewDownload, 101500, "Create a new document\nNew (Meter Download)")
KVR_TEXT(PromptSendMail, 101501, "Send KVR document by e-mail\nSend By E-mail")
KVR_TEXT(PromptSelectAll, 101502, "Select all of the readings\nSelect All")
KVR_TEXT(PromptCopy, 101503, "Copy the selection and put it on the Clipboard\nCopy")
KVR_TEXT(PromptExportNewestFirst, 101504,
         "Exports the readings to a text (ASCII) file.  Order of save is newest to oldest.")
KVR_TEXT(PromptExportOldestFirst, 101505,
         "Exports the readings to a text (ASCII) file.  Order of save is oldest to newest.")
KVR_TEXT(PromptExportText, 101506, "Exports the data to a text (ASCII) file.")
KVR_TEXT(PromptDownloadLog, 101507,
         "Display dialog that contains the date(s) of most recent download(s)")
KVR_TEXT(PromptSetMeterClock, 101508,
         "Display clock dialog for setting meter's date and time\nClock")
KVR_TEXT(PromptProperties, 101509, "View associated properties\nProperties")
KVR_TEXT(PromptMainChart, 101510, "View main chart created from document data\nMain Chart")
KVR_TEXT(PromptTargetChart, 101511, "View target chart created from document data\nTarget Chart")
KVR_TEXT(PromptDayOfWeekChart, 101512,
         "View day of week chart created from document data\nDay Of Week Chart")
KVR_TEXT(PromptTimeRangeChart, 101513,
         "View time range chart created from document data\nTime Range Chart")
KVR_TEXT(PromptTimeRanges, 101514,
         "Display/set time ranges that are associated with logbook and graphs")
KVR_TEXT(PromptWebPage, 101515, "Check out Kelvora's Web page.")
KVR_TEXT(PromptXyScatterChart, 101516,
         "View xy scatter chart created from document data\nXY Scatter Chart")
KVR_TEXT(PromptStackedBarChart, 101517,
         "View stacked bar chart created from document data\nStacked Bar Chart")

// Status bar indicators
KVR_TEXT(IndicatorCaps, 101600, "CAP")
KVR_TEXT(IndicatorNum, 101601, "NUM")
KVR_TEXT(IndicatorScroll, 101602, "SCRL")

// Application shell: the web page, the splash window, the about box, help
KVR_TEXT(WebPageAddress, 101700, "https://kelvora.example.org/")
KVR_TEXT(SplashNotice, 101701,
         "For reviewing the readings of your meter.  It does not replace the advice of your "
         "doctor.")
KVR_TEXT(AboutScrollText, 101702,
         "Kelvora\n\nDownloads, lists, charts and prints the readings of your blood glucose "
         "meter.\n\nKelvora is not intended to make or help make any medical decision.\n\n"
         "Thank you for using Kelvora.")
// Free space where the file system has no drive letter: the mount point
KVR_TEXT(AboutDiskFreeOnMount, 101703, "%lu KB Free on %s")
KVR_TEXT(AboutMemoryLabel, 101704, "Physical memory:")
KVR_TEXT(AboutDiskLabel, 101705, "Disk space:")
KVR_TEXT(AboutCaption, 101706, "About Kelvora")
KVR_TEXT(HelpWindowTitle, 101707, "Kelvora Help")
KVR_TEXT(StatusReady, 101708, "Ready")
KVR_TEXT(WebPageFailed, 101709, "The web page could not be opened.  Is a web browser installed?")
KVR_TEXT(SendMailFailed, 101710, "The e-mail program could not be started.")
KVR_TEXT(ToolbarTitle, 101711, "Toolbar")
// The command line: kelvora --help, kelvora --version
KVR_TEXT(CommandLineUsage, 101712,
         "Usage: kelvora [FILE]\n"
         "Downloads, lists and charts the readings of a blood glucose meter.\n\n"
         "  FILE       a readings document (.kvr) or graph document (.kvg) to open\n"
         "  --help     show this text and quit\n"
         "  --version  show the version and quit\n\n"
         "Settings are kept in $XDG_CONFIG_HOME/Kelvora/KVR.INI (~/.config/Kelvora/KVR.INI by default).\n"
         "kvr gives the readings without the windows: kvr --help.\n")
KVR_TEXT(CommandLineVersion, 101713, "kelvora (Kelvora) %1\n")

// Document files: the framework's own names, questions and file errors
KVR_TEXT(DocumentUntitled, 101750, "Untitled")
KVR_TEXT(OpenDialogCaption, 101751, "Open")
KVR_TEXT(SaveAsDialogCaption, 101752, "Save As")
KVR_TEXT(AllFilesFilter, 101753, "All Files (*.*)")
KVR_TEXT(SaveChangesQuestion, 101754, "Save changes to %1?")
KVR_TEXT(DocumentOpenFailed, 101755, "Unable to open %1.")
KVR_TEXT(DocumentReadFailed, 101756,
         "Unable to read %1.  The file is damaged or is not a document of this program.")
KVR_TEXT(DocumentFormatUnsupported, 101757,
         "%1 was written in a format that this version of Kelvora cannot read.")
KVR_TEXT(DocumentTooLarge, 101758, "There is not enough memory to open %1.")
KVR_TEXT(DocumentSaveFailed, 101759, "Unable to save %1.  The previous file, if any, is unchanged.")

// Status-bar prompts of the standard commands; after a line break, the tooltip
KVR_TEXT(PromptOpen, 101800, "Open an existing document\nOpen")
KVR_TEXT(PromptClose, 101801, "Close the active document\nClose")
KVR_TEXT(PromptSave, 101802, "Save the active document\nSave")
KVR_TEXT(PromptSaveAs, 101803, "Save the active document under a new name\nSave As")
KVR_TEXT(PromptPrintSetup, 101804, "Change the printer and printing options\nPrint Setup")
KVR_TEXT(PromptPrint, 101805, "Print the active document\nPrint")
KVR_TEXT(PromptPrintPreview, 101806, "Show the pages as they will be printed\nPrint Preview")
KVR_TEXT(PromptRecentFile, 101807, "Open this document")
KVR_TEXT(PromptExit, 101808, "Quit the application; asks to save documents\nExit")
KVR_TEXT(PromptUndo, 101809, "Undo the last action\nUndo")
KVR_TEXT(PromptCut, 101810, "Cut the selection and put it on the Clipboard\nCut")
KVR_TEXT(PromptPaste, 101811, "Insert the Clipboard contents\nPaste")
KVR_TEXT(PromptToolbar, 101812, "Show or hide the toolbar\nToggle Toolbar")
KVR_TEXT(PromptStatusBar, 101813, "Show or hide the status bar\nToggle Status Bar")
KVR_TEXT(PromptNewWindow, 101814, "Open another window for the active document\nNew Window")
KVR_TEXT(PromptArrange, 101815, "Arrange icons at the bottom of the window\nArrange Icons")
KVR_TEXT(PromptCascade, 101816, "Arrange windows so they overlap\nCascade Windows")
KVR_TEXT(PromptTile, 101817, "Arrange windows as non-overlapping tiles\nTile Windows")
KVR_TEXT(PromptHelpTopics, 101818, "List the help topics\nHelp Topics")
KVR_TEXT(PromptAbout, 101819, "Show program information and version\nAbout")

// Menus: top-level names
KVR_TEXT(MenuFile, 102000, "&File")
KVR_TEXT(MenuEdit, 102001, "&Edit")
KVR_TEXT(MenuView, 102002, "&View")
KVR_TEXT(MenuOptions, 102003, "&Options")
KVR_TEXT(MenuWindow, 102004, "&Window")
KVR_TEXT(MenuHelp, 102005, "&Help")
// File menu
KVR_TEXT(MenuNewDownload, 102010, "&New (Meter Download)\tCtrl+N")
KVR_TEXT(MenuOpen, 102011, "&Open...\tCtrl+O")
KVR_TEXT(MenuClose, 102012, "&Close")
KVR_TEXT(MenuSave, 102013, "&Save\tCtrl+S")
KVR_TEXT(MenuSaveAs, 102014, "Save &As...")
KVR_TEXT(MenuSend, 102015, "Sen&d...")
KVR_TEXT(MenuLogBookFormat, 102016, "&Log Book Format")
KVR_TEXT(MenuLogbookExport, 102017, "&Export...")
KVR_TEXT(MenuLogbookPrint, 102018, "&Print...")
KVR_TEXT(MenuExportCommaDelimited, 102019, "&Export To Comma-Delimited")
KVR_TEXT(MenuNewestFirst, 102020, "&Newest First")
KVR_TEXT(MenuOldestFirst, 102021, "&Oldest First")
KVR_TEXT(MenuExportText, 102022, "Export To Text (ASC&II)...")
KVR_TEXT(MenuPrint, 102023, "&Print...\tCtrl+P")
KVR_TEXT(MenuPrintPreview, 102024, "Print Pre&view")
KVR_TEXT(MenuPrintSetup, 102025, "P&rint Setup...")
KVR_TEXT(MenuRecentFile, 102026, "Recent File")
KVR_TEXT(MenuExit, 102027, "E&xit")
// Edit menu
KVR_TEXT(MenuUndo, 102030, "&Undo\tCtrl+Z")
KVR_TEXT(MenuCut, 102031, "Cu&t\tCtrl+X")
KVR_TEXT(MenuCopy, 102032, "&Copy\tCtrl+C")
KVR_TEXT(MenuPaste, 102033, "&Paste\tCtrl+V")
KVR_TEXT(MenuSelectAll, 102034, "Select A&ll\tCtrl+A")
// View menu
KVR_TEXT(MenuMainChart, 102040, "&Main Chart")
KVR_TEXT(MenuTargetChart, 102041, "&Target Chart")
KVR_TEXT(MenuDayOfWeekChart, 102042, "Day Of &Week Chart")
KVR_TEXT(MenuTimeRangeChart, 102043, "Time &Range Chart")
KVR_TEXT(MenuXyScatterChart, 102044, "XY &Scatter Chart")
KVR_TEXT(MenuStackedBarChart, 102045, "Stacked &Bar Chart")
KVR_TEXT(MenuDocumentProperties, 102046, "&Document Properties")
KVR_TEXT(MenuChartProperties, 102047, "&Chart Properties")
KVR_TEXT(MenuToolbar, 102048, "T&oolbar")
KVR_TEXT(MenuStatusBar, 102049, "St&atus Bar")
// Options menu
KVR_TEXT(MenuViewDownloadLog, 102060, "View Download &Log")
KVR_TEXT(MenuMeterClock, 102061, "Set Or Display Meter &Clock...")
KVR_TEXT(MenuMeterMode, 102062, "Change Or Display Meter &Mode...")
KVR_TEXT(MenuClearMeterDatalog, 102063, "Clear Meter &Datalog !")
KVR_TEXT(MenuTimeRanges, 102064, "Display/Set &Time Ranges...")
KVR_TEXT(MenuGraphGlucoseRanges, 102065, "Display/Set &Graph Blood Glucose Ranges...")
KVR_TEXT(MenuChangeSettings, 102066, "Change &Settings...")
// Meter clock submenu
KVR_TEXT(MenuSetMeterClock, 102070, "&Set Meter Clock")
KVR_TEXT(MenuSetMeterClockToComputer, 102071, "S&et Meter Clock To Match Computer's")
KVR_TEXT(MenuDisplayMeterClock, 102072, "&Display Meter And Computer Clock Settings")
// Meter mode submenus
KVR_TEXT(MenuStripCode, 102080, "&Strip Lot Calibration CODE")
KVR_TEXT(MenuBeeperStatus, 102081, "&Beeper Status")
KVR_TEXT(MenuTimeDisplayFormat, 102082, "&Time Display Format")
KVR_TEXT(MenuDateDisplayFormat, 102083, "&Date Display Format")
KVR_TEXT(MenuGlucoseUnits, 102084, "&Glucose Units")
KVR_TEXT(MenuPunctuationSymbol, 102085, "&Punctuation Symbol (mmol/L)")
KVR_TEXT(MenuLanguagePrompts, 102086, "&Language Prompts And Messages")
KVR_TEXT(MenuCode1, 102100, "CODE &1")
KVR_TEXT(MenuCode2, 102101, "CODE &2")
KVR_TEXT(MenuCode3, 102102, "CODE &3")
KVR_TEXT(MenuCode4, 102103, "CODE &4")
KVR_TEXT(MenuCode5, 102104, "CODE &5")
KVR_TEXT(MenuCode6, 102105, "CODE &6")
KVR_TEXT(MenuCode7, 102106, "CODE &7")
KVR_TEXT(MenuCode8, 102107, "CODE &8")
KVR_TEXT(MenuCode9, 102108, "CODE &9")
KVR_TEXT(MenuCode10, 102109, "CODE 1&0")
KVR_TEXT(MenuCode11, 102110, "C&ODE 11")
KVR_TEXT(MenuCode12, 102111, "CO&DE 12")
KVR_TEXT(MenuCode13, 102112, "COD&E 13")
KVR_TEXT(MenuCode14, 102113, "CODE 14")
KVR_TEXT(MenuCode15, 102114, "CODE 15")
KVR_TEXT(MenuCode16, 102115, "CODE 16")
KVR_TEXT(MenuDisplayCode, 102116, "Display &Current CODE")
KVR_TEXT(MenuBeeperOn, 102120, "Turn Beeper O&N")
KVR_TEXT(MenuBeeperOff, 102121, "Turn Beeper O&FF")
KVR_TEXT(MenuDisplayBeeper, 102122, "Display &Current Beeper Status")
KVR_TEXT(MenuLanguageEnglish, 102130, "&English")
KVR_TEXT(MenuLanguageSpanish, 102131, "&Spanish")
KVR_TEXT(MenuLanguageFrench, 102132, "&French")
KVR_TEXT(MenuLanguageItalian, 102133, "&Italian")
KVR_TEXT(MenuLanguageDutch, 102134, "&Dutch")
KVR_TEXT(MenuLanguagePortuguese, 102135, "&Portuguese")
KVR_TEXT(MenuLanguageSwedish, 102136, "S&wedish")
KVR_TEXT(MenuLanguageGerman, 102137, "&German")
KVR_TEXT(MenuLanguageSymbolic, 102138, "S&ymbolic")
KVR_TEXT(MenuLanguageDanish, 102139, "D&anish")
KVR_TEXT(MenuLanguageFinnish, 102140, "Fi&nnish")
KVR_TEXT(MenuLanguageNorwegian, 102141, "N&orwegian")
KVR_TEXT(MenuLanguagePolish, 102142, "Po&lish")
KVR_TEXT(MenuLanguageHungarian, 102143, "&Hungarian")
KVR_TEXT(MenuLanguageTurkish, 102144, "&Turkish")
KVR_TEXT(MenuLanguageCzech, 102145, "C&zech")
KVR_TEXT(MenuLanguageGreek, 102146, "G&reek")
KVR_TEXT(MenuLanguageRussian, 102147, "R&ussian")
KVR_TEXT(MenuLanguageBritish, 102148, "&British")
KVR_TEXT(MenuDisplayLanguage, 102149, "Display &Current Language")
KVR_TEXT(MenuTimeFormatAmPm, 102150, "Change Format To &AM/PM")
KVR_TEXT(MenuTimeFormat24Hour, 102151, "Change Format To &24 Hour")
KVR_TEXT(MenuDisplayTimeFormat, 102152, "Display &Current Time Display Format")
KVR_TEXT(MenuDateFormatMdy, 102160, "Change Format To &Month/Day/Year")
KVR_TEXT(MenuDateFormatDmy, 102161, "Change Format To &Day/Month/Year")
KVR_TEXT(MenuDisplayDateFormat, 102162, "Display &Current Date Display Format")
KVR_TEXT(MenuUnitsMgdl, 102170, "Change &Units To mg/dL")
KVR_TEXT(MenuUnitsMmol, 102171, "Change U&nits To mmol/L")
KVR_TEXT(MenuDisplayUnits, 102172, "Display &Current Glucose Units")
KVR_TEXT(MenuPunctuationDecimal, 102180, "Change Symbol To &Decimal Point")
KVR_TEXT(MenuPunctuationComma, 102181, "Change Symbol To &Comma")
KVR_TEXT(MenuDisplayPunctuation, 102182, "Display Current &Punctuation Symbol")
// Window menu
KVR_TEXT(MenuNewWindow, 102190, "&New Window")
KVR_TEXT(MenuCascade, 102191, "&Cascade")
KVR_TEXT(MenuTile, 102192, "&Tile")
KVR_TEXT(MenuArrangeIcons, 102193, "&Arrange Icons")
// Help menu
KVR_TEXT(MenuHelpTopics, 102200, "&Help Topics")
KVR_TEXT(MenuWebPage, 102201, "KVR On The &Web...")
KVR_TEXT(MenuAbout, 102202, "&About KVR...")
// Print jobs
KVR_TEXT(PrintStartFailed, 103000, "Unable to print. Check that the printer is ready, or print to a PDF file.")
KVR_TEXT(PrintPageRefused, 103001,
         "Printing stopped at page %1: the printer did not take it. Check the printer, then print again.")
KVR_TEXT(PrintFileFailed, 103002,
         "Unable to write the PDF file. Check that its folder exists and has room, then print again.")
KVR_TEXT(PrintNothingInRange, 103003,
         "Nothing was printed: the pages chosen come after the last page, page %1.")
KVR_TEXT(PrintProgressLabel, 103004, "Printing page %1 of %2")
// kvr print
KVR_TEXT(PrintPdfWriteFailed, 103100, "Could not write the printed pages.")
// The clinic summary: its command, its period dialog and its page
KVR_TEXT(MenuSummaryReport, 103300, "S&ummary Report...")
KVR_TEXT(PromptSummaryReport, 103301,
         "Shows a one-page summary of the readings to print or save as PDF\nSummary Report")
KVR_TEXT(SummaryPeriodCaption, 103302, "Summary Report")
KVR_TEXT(SummaryPeriodFrom, 103303, "&From:")
KVR_TEXT(SummaryPeriodTo, 103304, "&To:")
KVR_TEXT(SummaryPeriodReversed, 103305, "The first day of the summary is after its last day.")
KVR_TEXT(SummaryNoReadings, 103306, "This document has no readings to summarise.")
KVR_TEXT(SummaryPeriodHint, 103307, "The days to summarise (the last 14 days of readings unless you choose):")
KVR_TEXT(SummaryWriteFailed, 103308, "Could not write the summary.")
KVR_TEXT(SummaryJobName, 103309, "%1 summary")
KVR_TEXT(SummaryTitle, 103310, "Blood Glucose Summary")
KVR_TEXT(SummaryMade, 103311, "Made %s")
KVR_TEXT(SummaryName, 103312, "Name: %s")
KVR_TEXT(SummarySerial, 103313, "Meter serial number: %s")
KVR_TEXT(SummaryPeriodLine, 103314, "Period: %s to %s (%d days)")
KVR_TEXT(SummaryUnits, 103315, "Units: %s")
KVR_TEXT(SummaryPeriodOneDay, 103316, "Period: %s to %s (1 day)")
KVR_TEXT(SummaryReadingsHeading, 103320, "Readings")
KVR_TEXT(SummaryReadingCount, 103321, "Readings in the period")
KVR_TEXT(SummaryReadingsPerDay, 103322, "Readings per day")
KVR_TEXT(SummaryDaysWithReadings, 103323, "Days with a reading")
KVR_TEXT(SummaryDaysOf, 103324, "%d of %d")
KVR_TEXT(SummaryOverRange, 103325, "Over the meter's range")
KVR_TEXT(SummarySuspect, 103326, "Suspect (whole download)")
KVR_TEXT(SummaryLevelOne, 103327, "Below %s (level 1 + 2)")
KVR_TEXT(SummaryLevelTwo, 103328, "Below %s (level 2)")
KVR_TEXT(SummaryGlucoseHeading, 103330, "Glucose (%s)")
KVR_TEXT(SummaryMean, 103331, "Mean")
KVR_TEXT(SummaryStdDev, 103332, "Standard deviation")
KVR_TEXT(SummaryCoefVar, 103333, "Coefficient of variation")
KVR_TEXT(SummaryCoefVarAbove, 103334, "%.1f %% (above 36 %%)")
KVR_TEXT(SummaryCoefVarWithin, 103335, "%.1f %% (36 %% or less)")
KVR_TEXT(SummaryMedian, 103336, "Median")
KVR_TEXT(SummaryLowest, 103337, "Lowest")
KVR_TEXT(SummaryHighest, 103338, "Highest")
KVR_TEXT(SummaryGmi, 103339, "GMI (estimate)")
KVR_TEXT(SummaryA1c, 103340, "Estimated A1c (ADAG)")
KVR_TEXT(SummaryPercent, 103341, "%.1f %%")
KVR_TEXT(SummaryNoFigure, 103342, "-")
KVR_TEXT(SummaryBandsHeading, 103350, "Readings in the glucose ranges")
KVR_TEXT(SummaryBandVeryLow, 103351, "Very low")
KVR_TEXT(SummaryBandLow, 103352, "Low")
KVR_TEXT(SummaryBandInRange, 103353, "In range")
KVR_TEXT(SummaryBandHigh, 103354, "High")
KVR_TEXT(SummaryBandVeryHigh, 103355, "Very high")
KVR_TEXT(SummaryBelow, 103356, "below %s")
KVR_TEXT(SummaryBetween, 103357, "%s-%s")
KVR_TEXT(SummaryAbove, 103358, "above %s")
KVR_TEXT(SummaryBandRow, 103359, "%-10s %-18s %5u of %-5u %5.1f %%")
KVR_TEXT(SummaryNoReadingsInPeriod, 103360, "No readings in this period.")
KVR_TEXT(SummaryModalHeading, 103370, "Modal day: every reading by the hour of the day")
KVR_TEXT(SummaryModalBands, 103371,
         "Hours with at least %u readings: 10-90 %% band (light), 25-75 %% band (dark) and the median line;")
KVR_TEXT(SummaryModalPoints, 103372, "hours with fewer readings show each reading as a dot. Shaded: %s to %s %s.")
KVR_TEXT(SummaryTimesHeading, 103380, "By time of day")
KVR_TEXT(SummaryTimesHeader, 103381, "%-12s %-17s %8s %8s %8s %8s")
KVR_TEXT(SummaryTimeOfDay, 103382, "Time of day")
KVR_TEXT(SummaryTimes, 103383, "Times")
KVR_TEXT(SummaryOtherTimes, 103384, "the rest")
KVR_TEXT(SummaryCount, 103385, "Readings")
KVR_TEXT(SummaryHighNote, 103390,
         "Over-range readings (HIGH) count at the meter's limit of %s in these figures, never as low values.")
KVR_TEXT(SummaryAdviceNote, 103391,
         "The figures come from meter readings (fingersticks); GMI and estimated A1c are estimates. "
         "This is no medical advice.")
// The CSV export for other programs
KVR_TEXT(MenuExportPlainCsv, 103500, "Export &To CSV...")
KVR_TEXT(PlainCsvExportFilter, 103501, "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||")
KVR_TEXT(PromptExportPlainCsv, 103502,
         "Exports the readings to a CSV file for spreadsheets and other programs.  Order of save is oldest to newest.")
// kvr: its command line, read by one scanner for every command
KVR_TEXT(ToolNoCommand, 104000, "no command given")
KVR_TEXT(ToolOptionBeforeCommand, 104001, "%1 must stand alone or follow a command")
KVR_TEXT(ToolUnknownCommand, 104002, "unknown command '%1'")
KVR_TEXT(ToolUnknownOption, 104003, "%1 does not take the option %2")
KVR_TEXT(ToolOptionTwice, 104004, "%1 is given twice")
KVR_TEXT(ToolOptionTakesNoValue, 104005, "%1 takes no value")
KVR_TEXT(ToolOptionNeedsValue, 104006, "%1 needs a value")
KVR_TEXT(ToolKindRefused, 104007, "--kind takes main, target, dow, timerange, xy or stacked, not '%1'")
KVR_TEXT(ToolByRefused, 104008, "--by takes ranges or events, not '%1'")
KVR_TEXT(ToolSizeRefused, 104009, "--size takes WIDTHxHEIGHT in pixels, not '%1'")
KVR_TEXT(ToolDayRefused, 104010, "%1 takes a day as YYYY-MM-DD, not '%2'")
KVR_TEXT(ToolPortRefused, 104011, "--port takes a number from 1 to 4, not '%1'")
KVR_TEXT(ToolChartNeedsKind, 104012, "chart needs --kind main, target, dow, timerange, xy or stacked")
KVR_TEXT(ToolByForStackedOnly, 104013, "--by is for --kind stacked only")
KVR_TEXT(ToolPlainAndOldestFirst, 104014,
         "--plain writes the oldest first; --oldest-first is for the comma-delimited export")
KVR_TEXT(ToolLogbookAndSelectedNone, 104015, "--logbook and --selected-none cannot be given together")
KVR_TEXT(ToolFromAfterTo, 104016, "--from is after --to")
KVR_TEXT(ToolPortAndDevice, 104017, "--port and --device cannot be given together")
KVR_TEXT(ToolTakesNoFile, 104018, "%1 takes no file name; name the new file with -o")
KVR_TEXT(ToolNeedsFile, 104019, "%1 needs the %2 file to read")
KVR_TEXT(ToolOneFile, 104020, "%1 reads one file, not %2")
KVR_TEXT(ToolEmptyFileName, 104021, "the file name is empty")
KVR_TEXT(ToolNeedsPdfOutput, 104022, "%1 needs -o FILE.pdf")
KVR_TEXT(ToolPdfSuffix, 104023, "%1 writes a PDF file: the name after -o must end in .pdf, not '%2'")
KVR_TEXT(ToolNeedsPictureOutput, 104024, "render needs -o FILE.png, FILE.svg or FILE.pdf")
KVR_TEXT(ToolPictureSuffix, 104025,
         "render takes the kind of picture from the name after -o, which must end in .png, .svg or .pdf, "
         "not '%1'")
KVR_TEXT(ToolNoStandardOutput, 104026,
         "%1 writes a file, not standard output: name the file after -o (./- for a file named -)")
KVR_TEXT(ToolHelpTakesOne, 104027, "help takes one command name, not %1")
KVR_TEXT(ToolWordTooMany, 104028, "'%1' is one word too many for %2")
KVR_TEXT(ToolMeterAction, 104030, "meter takes show, set or clear")
KVR_TEXT(ToolMeterActionRefused, 104031, "meter takes show, set or clear, not '%1'")
KVR_TEXT(ToolMeterUnknownSetting, 104032,
         "unknown setting '%1': code, beeper, time-format, date-format, units, punctuation or language")
KVR_TEXT(ToolMeterNoSuchValue, 104033, "'%1' is no value of %2")
KVR_TEXT(ToolMeterSetNeedsSetting, 104034, "meter set needs a setting and its value")
KVR_TEXT(ToolMeterSetNeedsValue, 104035, "meter set %1 needs a value")
KVR_TEXT(ToolMeterClearNeedsYes, 104036, "clear erases the meter's memory: say so with --yes")
KVR_TEXT(ToolMeterYesForClear, 104037, "--yes is for meter clear only")
KVR_TEXT(ToolClockAction, 104038, "clock takes show, sync or set \"YYYY-MM-DD HH:MM:SS\"")
KVR_TEXT(ToolClockActionRefused, 104039, "clock takes show, sync or set, not '%1'")
KVR_TEXT(ToolClockSetNeedsTime, 104040, "clock set needs the time as \"YYYY-MM-DD HH:MM:SS\"")
KVR_TEXT(ToolClockTimeRefused, 104041, "'%1' is no time of the form \"YYYY-MM-DD HH:MM:SS\" from 1980 to 2079")
// kvr download: a folder that cannot take the new file
KVR_TEXT(ToolDownloadFolderUnwritable, 104050, "A new file cannot be written in %1, so the meter was not asked.")
// The prints: paper too small, the summary with little data, its definitions
KVR_TEXT(PrintPageTooSmall, 104200,
         "Nothing was printed: the paper is too small for one line of this print. Choose a larger paper or smaller "
         "margins in Print Setup, then print again.")
KVR_TEXT(PdfPageTooSmall, 104201, "the page is too small for one line of this print")
// The PDF files the logbook and the summary offer: the title's, with these
KVR_TEXT(LogbookFileSuffix, 104202, "-logbook")
KVR_TEXT(SummaryFileSuffix, 104203, "-summary")
KVR_TEXT(SummaryBandRowNone, 104204, "%-10s %-18s no readings in this period")
KVR_TEXT(SummaryModalHigh, 104205, "Squares: readings over the meter's range (HIGH), drawn at its limit of %s.")
KVR_TEXT(SummaryAtLeast, 104206, "at least %s")
KVR_TEXT(SummaryTooFewForEstimate, 104207, "too few readings for an estimate")
KVR_TEXT(
    SummaryGmiDefinition, 104208,
    "GMI = 3.31 + 0.02392 x mean mg/dL, estimated A1c = (mean mg/dL + 46.7) / 28.7; from %u readings and 1 a day on.")
KVR_TEXT(SummaryCoefVarDefinition, 104209,
         "CV (coefficient of variation) = standard deviation / mean x 100 %; above 36 % the glucose varies much.")
KVR_TEXT(
    SummaryBandsDefinition, 104210,
    "Ranges: the consensus glucose ranges, decided on each reading as the meter stored it; HIGH counts as very high.")

// Chart labels of counts beyond any file of readings
KVR_TEXT(PieSliceLabelHuge, 104300, "%s: %.3g")
KVR_TEXT(PieSliceShareLabelHuge, 104301, "%s: %.3g (%.1f%%)")

// Settings that could not be saved in the profile, said once
KVR_TEXT(UnableToSaveTimeRangesAndDelimiter, 104500, "Unable to save time ranges and logbook delimiter.")
KVR_TEXT(UnableToSaveTheseSettings, 104501, "Unable to save these settings:")
KVR_TEXT(UnsavedSerialPort, 104502, "serial port")
KVR_TEXT(UnsavedMgdlTarget, 104503, "mg/dL target")
KVR_TEXT(UnsavedMmolTarget, 104504, "mmol/L target")
KVR_TEXT(UnsavedPrintOption, 104505, "print option")
KVR_TEXT(UnsavedDateFormat, 104506, "date format")
KVR_TEXT(UnsavedTimeFormat, 104507, "time format")
KVR_TEXT(UnsavedUnitFormat, 104508, "unit format")
KVR_TEXT(UnsavedDocTargetFormat, 104509, "document target format")
KVR_TEXT(UnsavedGraphDisplay, 104510, "graph display")
KVR_TEXT(UnsavedStackedXAxis, 104511, "stacked bar (x-axis) display format")
KVR_TEXT(UnsavedSettingsInEffect, 104512, "They stay in effect until the program is closed.")
KVR_TEXT(UnsavedPortAndSettingsInEffect, 104513,
         "The serial port stays as it was saved; the others stay in effect until the program is closed.")
// Readings files, the meter commands and the Set Clock dialog: refusals and failures
KVR_TEXT(DocumentBeyondReadLimit, 104600, "%1 is too large to open.")
KVR_TEXT(MeterCommandNoAnswer, 104601, "The meter did not answer: is it on and the cable connected?")
KVR_TEXT(MeterCommandReplyCut, 104602, "The meter's reply did not come in full.")
KVR_TEXT(MeterCommandReplyUnknown, 104603, "The meter's reply holds none of the expected words.")
KVR_TEXT(SetClockNoSuchDay, 104604, "%1 has no day %2.  Choose a day from 1 to %3.")
// The readings history: opening, writing and checking it, its exports' titles
KVR_TEXT(HistoryNotAHistory, 104800, "%1 is not a Kelvora readings history.  It was left as it is.")
KVR_TEXT(HistoryNewerSchema, 104801,
         "%1 was written by a newer version of Kelvora (history version %2; this version knows up to %3).  "
         "It was left as it is.")
KVR_TEXT(HistoryOpenFailed, 104802, "Unable to open the readings history %1.")
KVR_TEXT(HistoryDamaged, 104803,
         "The readings history %1 is damaged.  It was left as it is; a backup of it may still hold the readings.")
KVR_TEXT(HistoryWriteFailed, 104804, "Unable to write to the readings history %1.  Nothing in it was changed.")
KVR_TEXT(HistoryReadFailed, 104805, "Unable to read the readings history %1.")
KVR_TEXT(HistoryNoSerialNumber, 104806,
         "The readings have no meter serial number, so they cannot be kept in the history.")
KVR_TEXT(HistoryUnknownMeter, 104807, "The readings history holds no meter with the serial number %1.")
KVR_TEXT(HistoryCheckFailed, 104808, "The readings history %1 is damaged.")
KVR_TEXT(HistoryBackupFailed, 104809, "Unable to write the backup %1.  The history is unchanged.")
KVR_TEXT(HistoryBackupSameFile, 104810, "A backup of the readings history cannot take the history's own place.")
KVR_TEXT(HistoryBusy, 104811,
         "The readings history %1 is kept busy by another program.  Nothing in it was changed; try again later.")
KVR_TEXT(HistoryMissing, 104812, "There is no readings history at %1.")
KVR_TEXT(HistoryNeedsUpgrade, 104813,
         "The readings history %1 was written by an earlier version of Kelvora.  Open it once for writing "
         "to bring it up to date.")
KVR_TEXT(HistoryFolderFailed, 104814, "Unable to make the folder %1 for the readings history.")
KVR_TEXT(HistoryTooLarge, 104815, "There is not enough memory to open the readings of this period.")
KVR_TEXT(HistoryTitle, 104820, "History %1 %2 to %3")
KVR_TEXT(HistoryTitleNoDates, 104821, "History %1")
KVR_TEXT(HistoryImported, 104822, "%1 new readings kept in the history (%2 were there already)")
KVR_TEXT(HistoryUnitsConverted, 104823,
         "The period holds readings in both units: those in %1 are shown converted to %2.")
// Accessibility: what the list's marks and the pane's figures say, and the empty workspace
KVR_TEXT(SpokenValueLow, 105000, "%1 %2, low")
KVR_TEXT(SpokenValueInTarget, 105001, "%1 %2, in target")
KVR_TEXT(SpokenValueHigh, 105002, "%1 %2, high")
KVR_TEXT(SpokenValueOverRange, 105003, "HIGH, over the meter's range")
KVR_TEXT(SpokenPaneFigure, 105004, "%1: %2")
KVR_TEXT(SpokenPaneFigureEmpty, 105005, "%1: none")
KVR_TEXT(EmptyWorkspaceHint, 105010, "Press Ctrl+N to download your meter, or Ctrl+O to open a file")
KVR_TEXT(EmptyWorkspaceNew, 105011, "New (Meter Download)")
KVR_TEXT(EmptyWorkspaceOpen, 105012, "Open...")
KVR_TEXT(ReadingsListName, 105020, "Readings")
KVR_TEXT(StatisticsPaneName, 105021, "Statistics of the selected readings")

// kvr: the readings history's commands, their refusals and what they print
KVR_TEXT(ToolHistoryAction, 105100, "history takes import, list, export, check or backup")
KVR_TEXT(ToolHistoryActionRefused, 105101, "history takes import, list, export, check or backup, not '%1'")
KVR_TEXT(ToolHistoryFileUnused, 105102,
         "--history FILE chooses the history of the history commands, and of download and summary with --history")
KVR_TEXT(ToolNeedsMeter, 105103, "%1 needs --meter SERIAL")
KVR_TEXT(ToolMeterWithHistoryOnly, 105104, "--meter goes with --history")
KVR_TEXT(ToolHistoryReadsNoFile, 105105, "summary --history reads the history, not the file '%1'")
KVR_TEXT(ToolNeedsKvrOutput, 105106, "%1 needs -o FILE.kvr")
KVR_TEXT(ToolBackupNeedsFile, 105107, "history backup needs the name of the backup file")
KVR_TEXT(ToolHistoryImported, 105110, "%1: %2 new, %3 already in the history")
KVR_TEXT(ToolHistoryColumnSerial, 105111, "Serial number")
KVR_TEXT(ToolHistoryColumnReadings, 105112, "Readings")
KVR_TEXT(ToolHistoryColumnFirst, 105113, "First reading")
KVR_TEXT(ToolHistoryColumnLast, 105114, "Last reading")
KVR_TEXT(ToolHistoryColumnDownloads, 105115, "Downloads")
KVR_TEXT(ToolHistoryNoDate, 105116, "-")
KVR_TEXT(ToolHistoryCheckPassed, 105117, "%1: no damage found")
KVR_TEXT(ToolHistoryNotImported, 105118, "%1 was not imported.")
KVR_TEXT(ToolHistoryRestNotImported, 105119, "%1 and the files after it were not imported.")
KVR_TEXT(ToolDownloadNotKept, 105120, "The download was saved as %1 but not kept in the history.")
// The readings history in the program: its page of the options sheet, its commands and the Open History dialog
KVR_TEXT(TabHistory, 105200, "History")
KVR_TEXT(HistoryKeepDownloads, 105201, "&Keep every download in the readings history")
KVR_TEXT(HistoryFileLabel, 105202, "History &file:")
KVR_TEXT(HistoryFileHint, 105203, "Left empty, the history is kept in the usual place.")
KVR_TEXT(HistoryFileInUse, 105204, "The history in use: %1")
KVR_TEXT(HistoryFileByEnvironment, 105205, "The history in use: %1 (chosen by KELVORA_HISTORY for this run)")
KVR_TEXT(UnableToSaveHistory, 105206, "Unable to save the readings history settings.")
KVR_TEXT(UnsavedHistory, 105207, "readings history settings")
KVR_TEXT(MenuAddToHistory, 105208, "Add To &History")
KVR_TEXT(MenuOpenHistory, 105209, "Open Histor&y...")
KVR_TEXT(PromptAddToHistory, 105210, "Keep the readings of this document in the readings history\nAdd To History")
KVR_TEXT(PromptOpenHistory, 105211,
         "Open the readings of one meter over a period from the readings history\nOpen History")
KVR_TEXT(OpenHistoryCaption, 105212, "Open History")
KVR_TEXT(OpenHistoryMeter, 105213, "&Meter:")
KVR_TEXT(OpenHistoryAll, 105214, "&All readings")
KVR_TEXT(OpenHistoryDays, 105215, "The readings &of these days:")
KVR_TEXT(OpenHistoryFrom, 105216, "&From:")
KVR_TEXT(OpenHistoryTo, 105217, "&To:")
KVR_TEXT(OpenHistoryReversed, 105218,
         "The first day of the period lies after its last day.  Choose a first day on or before the last.")
KVR_TEXT(OpenHistoryMeterNamed, 105219, "%1 (%2)")
KVR_TEXT(OpenHistoryMeterReadings, 105220, "%1: %2 readings, %3 to %4")
KVR_TEXT(OpenHistoryMeterNoReadings, 105221, "%1: no readings")
KVR_TEXT(HistoryEmpty, 105222, "The readings history %1 holds no meter yet.")
KVR_TEXT(HistoryPeriodEmpty, 105223, "The readings history holds no readings of meter %1 from %2 to %3.")
KVR_TEXT(HistoryDownloadNotKept, 105224,
         "The readings of this download were not kept in the history.  The download is open in its window "
         "and can be saved as usual.")
KVR_TEXT(HistoryDocumentNotKept, 105225, "The readings of this document were not kept in the history.")
KVR_TEXT(HistoryMeterEmpty, 105226, "The readings history holds no readings of meter %1.")
// A chart in words and numbers: its accessible name and description, its data table
KVR_TEXT(ChartNameFormat, 105300, "%1: %2")
KVR_TEXT(KindMainChart, 105301, "Main Chart")
KVR_TEXT(KindTargetChart, 105302, "Target Chart")
KVR_TEXT(KindDayOfWeekChart, 105303, "Day Of Week Chart")
KVR_TEXT(KindTimeRangeChart, 105304, "Time Range Chart")
KVR_TEXT(KindXyScatterChart, 105305, "XY Scatter Chart")
KVR_TEXT(KindStackedBarChart, 105306, "Stacked Bar Chart")
KVR_TEXT(DescribeNoReadings, 105307, "No readings.")
KVR_TEXT(DescribeOneReading, 105308, "1 reading")
KVR_TEXT(DescribeReadings, 105309, "%1 readings")
KVR_TEXT(DescribeDates, 105310, "%1, %2 to %3.")
KVR_TEXT(DescribeUndated, 105311, "%1.")
KVR_TEXT(DescribeValues, 105312, "Lowest %1, highest %2, average %3 %4.")
KVR_TEXT(DescribeTarget, 105313, "Target %1 to %2 %3: %4 below, %5 within, %6 above.")
KVR_TEXT(DescribeTargetShares, 105314, "Target %1 to %2 %3: %4 below (%5%), %6 within (%7%), %8 above (%9%).")
KVR_TEXT(DescribeAveragesByDay, 105315, "%1 by day of week: %2.")
KVR_TEXT(DescribeAveragesByRange, 105316, "%1 by time range: %2.")
KVR_TEXT(DescribeAverage, 105317, "%1 %2 (%3)")
KVR_TEXT(DescribeNoAverage, 105318, "%1 no readings")
KVR_TEXT(DescribeTimesOfDay, 105319, "Times of day from %1 to %2.")
KVR_TEXT(DescribeBands, 105320, "Readings by glucose band (%1): %2.")
KVR_TEXT(DescribeGroups, 105321, "Readings by group: %1.")
KVR_TEXT(DescribeCount, 105322, "%1 %2")
KVR_TEXT(RangeSpan, 105323, "%1 (%2-%3)")
KVR_TEXT(TableReadings, 105324, "Readings")
KVR_TEXT(TablePercent, 105325, "Percent")
KVR_TEXT(TableBand, 105326, "Band")
KVR_TEXT(TableGroup, 105327, "Group")
KVR_TEXT(TableTotal, 105328, "Total")
KVR_TEXT(TargetBelow, 105329, "Below target")
KVR_TEXT(TargetWithin, 105330, "In target")
KVR_TEXT(TargetAbove, 105331, "Above target")
KVR_TEXT(MenuChartData, 105332, "Chart &Data...")
KVR_TEXT(PromptChartData, 105333, "Show the chart's numbers as a table that can be copied\nChart Data")
KVR_TEXT(ChartDataCaption, 105334, "Chart Data")
KVR_TEXT(ChartDataCopy, 105335, "&Copy")
KVR_TEXT(ChartDataClose, 105336, "Close")

// The names assistive technology reads for dialog controls that share a visible label.
KVR_TEXT(BoundLowName, 105350, "%1 low")
KVR_TEXT(BoundHighName, 105351, "%1 high")
KVR_TEXT(GraphBandLowName, 105352, "%1 range %2 low")
KVR_TEXT(GraphBandHighName, 105353, "%1 range %2 high")
KVR_TEXT(RangeFromHoursName, 105354, "%1, from, hours")
KVR_TEXT(RangeFromMinutesName, 105355, "%1, from, minutes")
KVR_TEXT(RangeFromHalfName, 105356, "%1, from, %2")
KVR_TEXT(RangeToHoursName, 105357, "%1, to, hours")
KVR_TEXT(RangeToMinutesName, 105358, "%1, to, minutes")
KVR_TEXT(RangeToHalfName, 105359, "%1, to, %2")
KVR_TEXT(PortDeviceName, 105360, "%1 device")
KVR_TEXT(GroupedButtonName, 105361, "%1, %2")
KVR_TEXT(ClockMonthName, 105362, "Month")
KVR_TEXT(ClockDayName, 105363, "Day")
KVR_TEXT(ClockYearName, 105364, "Year")
KVR_TEXT(ClockHoursName, 105365, "Hours")
KVR_TEXT(ClockMinutesName, 105366, "Minutes")
KVR_TEXT(ClockSecondsName, 105367, "Seconds")
// The print preview's progress while it lays out its pages.
KVR_TEXT(PreviewProgressLabel, 105550, "Preparing the preview: page %1 of %2")
