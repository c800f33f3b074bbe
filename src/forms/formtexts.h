// Texts of the main window form that more than one table uses, and its rich
// texts, each once and byte for byte. The rich texts are tool tips and What's
// This help: HTML documents in the frame <html><head/><body><p>...</p></body>
// </html>; the double quotes inside belong to them, and every style value
// begins with a blank.
#pragma once

namespace kxform {

// The window title, also the application line of the Interface page's credits.
constexpr char kWindowTitle[] = "Varnel Quintal Kx-Tova Settings Panel";

// One paragraph holding a line break and no words, 45 characters: the What's
// This help of the first channel-name field and the tool tip of the mixer
// true bypass caption (a tip box without words).
constexpr char kEmptyRichText[] = "<html><head/><body><p><br/></p></body></html>";

// Tool tip of the twenty channel-name fields, 228 characters: "After editing,
// please press the " in orange, "Enter key" in red at 10 points, then the
// full stop.
constexpr char kNameFieldToolTip[] =
    "<html><head/><body><p><span style=\" font-weight:400; color:#ff8000;\">After editing, "
    "please press the </span><span style=\" font-size:10pt; color:#ff0000;\">Enter "
    "key</span><span style=\" font-weight:400;\">.</span></p></body></html>";

// Tool tip of the caption of the digital input used at 176.4/192 kHz, 148
// characters.
constexpr char kDigitalInputFor4xFsToolTip[] =
    "<html><head/><body><p><span style=\" color:#ff5500;\">If Sample Rate is 176.4kHz / "
    "192kHz, Digital Input can use only either.</span></p></body></html>";

} // namespace kxform
