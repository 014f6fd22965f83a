#pragma once

// The text id of the message for a download's result code; 0 for codes
// that show nothing (success, cancellation, unknown codes).
int DownloadFailureText(int resultCode);
