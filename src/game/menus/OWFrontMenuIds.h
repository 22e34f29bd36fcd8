// The interface pictures, texts and fonts of the front-end menus, named once. Pictures are resources of
// "Data/Interface/DEFAULT.RES"; texts are entries of the interface string table (Toolbox::GetMenuText);
// fonts are names of the font configuration.
#pragma once

namespace OWFrontMenuPicture {

// The number is the picture's place in the resource file, so it can change only together with that
// file. Pictures are signed, and OWCreateMenuLabel passes -1 for a label that has none.
inline constexpr int kMainBackdrop = 187;
inline constexpr int kSettingsBackdrop = 186;   // graphics and sound options
inline constexpr int kOptionsBackdrop = 188;    // options, players, movies
inline constexpr int kFilesBackdrop = 189;      // load, save, keys
inline constexpr int kFileNotFoundBackdrop = 161;
inline constexpr int kCreditsBackdrop = 309;
// The same name in OWFrontMenuText is text 3. Pictures and texts are numbered apart, and an int
// constant converts to unsigned without an error, so a wrong namespace goes unnoticed by the
// compiler.
inline constexpr int kCredits = 308;
inline constexpr int kScroll = 147;
inline constexpr int kSmallPopup = 237;
inline constexpr int kTextButton = 190;
inline constexpr int kYesButton = 145;
inline constexpr int kNoButton = 146;
inline constexpr int kIntroFilm = 297;
inline constexpr int kOutroFilm = 298;
inline constexpr int kChoice = 191;
inline constexpr int kDifficultyChoice = 211;
inline constexpr int kSliderNotch = 210;
inline constexpr int kListScrollBar = 201;
inline constexpr int kThumbnail = 164;

}   // namespace OWFrontMenuPicture

namespace OWFrontMenuText {

// The text numbers have gaps, such as 4, 9 and 13, so they cannot be walked as one run. The names
// that begin with kFirst stand for several texts in a row.
inline constexpr unsigned kStart = 0;
inline constexpr unsigned kPlayer = 1;
inline constexpr unsigned kMovies = 2;
inline constexpr unsigned kCredits = 3;
inline constexpr unsigned kSelect = 5;
inline constexpr unsigned kNew = 6;
inline constexpr unsigned kRename = 7;
inline constexpr unsigned kDelete = 8;
inline constexpr unsigned kLoad = 10;
inline constexpr unsigned kSave = 11;
inline constexpr unsigned kOptions = 12;
inline constexpr unsigned kExit = 14;
inline constexpr unsigned kOK = 15;
inline constexpr unsigned kCancel = 16;
inline constexpr unsigned kBack = 17;
inline constexpr unsigned kGraphics = 18;
inline constexpr unsigned kSounds = 19;
inline constexpr unsigned kShortcuts = 20;
inline constexpr unsigned kKeyPresetOne = 21;
inline constexpr unsigned kKeyPresetTwo = 22;
inline constexpr unsigned kOwnKeys = 23;
inline constexpr unsigned kOptionsTitle = 27;
inline constexpr unsigned kGraphicsTitle = 28;
inline constexpr unsigned kSoundsTitle = 29;
inline constexpr unsigned kNewPlayerTitle = 30;
inline constexpr unsigned kAskDeleteSave = 32;
inline constexpr unsigned kAskOverwriteSave = 33;
// Add 0 to 2 for the difficulty: normal is 34 + 1 = 35 and hard is 36.
inline constexpr unsigned kFirstDifficulty = 34;   // easy, normal, hard follow one another
inline constexpr unsigned kProcessor = 38;
inline constexpr unsigned kMemory = 39;
inline constexpr unsigned kMegabytes = 40;
inline constexpr unsigned kMegahertz = 41;
inline constexpr unsigned kScreenSizeHeading = 42;
// Add 0 to 2 for the size: 640 is 43, 800 is 44 and 1024 is 45. A fourth size would read
// kDisplayHeading at 46.
inline constexpr unsigned kFirstScreenSize = 43;   // 640, 800 and 1024 wide
inline constexpr unsigned kDisplayHeading = 46;
// The four toggles take 47 to 50; the next number, 51, is already k3DSoundOff.
inline constexpr unsigned kFirstDisplayOption = 47;   // the four toggles in order
inline constexpr unsigned k3DSoundOff = 51;
inline constexpr unsigned k3DSoundOn = 52;
inline constexpr unsigned k3DSoundUnavailable = 53;
inline constexpr unsigned kDeviceOptionOff = 54;
inline constexpr unsigned kDeviceOptionOn = 55;
// The five labels take 56 to 60, so music, the third, is 56 + 2 = 58.
inline constexpr unsigned kFirstSliderLabel = 56;   // effects, dialogue, music, exclamations, talk
inline constexpr unsigned kNamePrompt = 61;
inline constexpr unsigned kDefaultPlayerName = 62;
// OWFormatWithNumber puts the amount in; shown as it stands, the text would contain the conversion
// itself.
inline constexpr unsigned kRansom = 63;   // holds one integer conversion
inline constexpr unsigned kScore = 64;
inline constexpr unsigned kSpared = 65;
inline constexpr unsigned kProgression = 66;
inline constexpr unsigned kDifficulty = 67;   // also the new player's difficulty prompt
inline constexpr unsigned kAskDeletePlayer = 254;
inline constexpr unsigned kPlayingTime = 258;
inline constexpr unsigned kLoadRefused = 262;
inline constexpr unsigned kAskExit = 263;
inline constexpr unsigned kYesTooltip = 330;
inline constexpr unsigned kNoTooltip = 331;

}   // namespace OWFrontMenuText

namespace OWFrontMenuFont {

// Fonts are looked up by these strings, so a misspelled one still compiles and is noticed only at
// run time.
inline constexpr const char* kMenuText = "MenuText";
inline constexpr const char* kEditField = "EditField";
inline constexpr const char* kPopupScroll = "PopupScroll";
inline constexpr const char* kMissionTitle = "MissionTitle";
// The campaign map writes its status line in this font.
inline constexpr const char* kDefault = "Default";
inline constexpr const char* kListDefault = "ListDefault";
inline constexpr const char* kListFocused = "ListFocused";
inline constexpr const char* kListSelected = "ListSelected";

}   // namespace OWFrontMenuFont
