// The text tables of the windows, one per window, defined in this folder's files.
#pragma once

#include "core/texts/texts.h"

namespace tallyvane::texts {

extern const WindowTexts kMainWindowTexts;  // "TForm1"
extern const WindowTexts kSplashTexts;      // "TSplash"
extern const WindowTexts kAboutTexts;       // "TAbout"
extern const WindowTexts kConfirmitTexts;   // "TConfirmit"
extern const WindowTexts kPreferencesTexts; // "TForm3"
extern const WindowTexts kColorChoiceTexts; // "TColorChoice", opened by the colour pickers
extern const WindowTexts kErrorNoticeTexts; // "TForm6"
extern const WindowTexts kModelInfoTexts;   // "TForm5M"
extern const WindowTexts kTextureInfoTexts; // "TForm5T"
// Not a window: the messages about a picture that cannot be shown.
extern const WindowTexts kPictureMessageTexts; // PictureMessages
// Not a window: the column captions of the export writers, by the tab's export button.
extern const WindowTexts kExportColumnTexts; // ExportColumns
// Not a window: the texts of the formatted workbook, by the workbook builder.
extern const WindowTexts kWorkbookTexts;     // "DBExportExcel"
extern const WindowTexts kRescanPromptTexts; // "TForm4"
extern const WindowTexts kScanWaitTexts;     // "TForm2"
extern const WindowTexts kOpenWaitTexts;     // "TForm7"
// Not a window: the message about a file the system could not open.
extern const WindowTexts kOpenMessageTexts; // OpenMessages

} // namespace tallyvane::texts
