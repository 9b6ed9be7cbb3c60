// Function-key shortcuts of parties and routine items (Ctrl+F5 picks a party
// while typing work), the digit keys of quick entry, the three-way answers
// of claim-form check boxes, and a few small lookups.
//
// A shortcut number is group × 12 + key, key 0..11 for F1..F12 and the group
// for the modifier keys held. Ordinary shortcuts use 0..95; extended ones,
// which tell left and right Shift and Ctrl apart, use 0..131. Key codes are
// Qt's (Qt::Key_F1, Qt::Key_0); number-pad digits arrive as the same keys
// with the keypad modifier.
#pragma once

#include <QtCore/QString>
#include <QtCore/qnamespace.h>

#include <cstdint>

namespace kr {

// The modifier flags of TUI.ShiftState.
enum TShiftStateFlag : int {
    ssShift = 1,        // Shift (the left one with extended shortcuts)
    ssCtrl = 2,         // Ctrl (the left one with extended shortcuts)
    ssAlt = 4,
    ssRightShift = 8,   // only with extended shortcuts
    ssRightCtrl = 16,   // only with extended shortcuts
    ssLeftButton = 32,
    ssRightButton = 64,
    ssMiddleButton = 128,
};

} // namespace kr

// Function keys and shortcut texts
QString FKeyNameByIndex(int Index);      // "F1".."F12" for 0..11
QString FKeyNameByKey(int Key);          // "F1".."F12" for Qt::Key_F1..Key_F12
int FKeyIndex(int Key);                  // 1..11 for F2..F12, else 0
QString ShortcutGroupText(int Group, bool Extended);
QString ShortcutNumberToText(int Number, bool Extended);
int ShortcutToNumber(const QString& Text, bool Extended);
int ShortcutFromKey(int Key, int ShiftFlags);
QString ShortcutKeyText(int Key, int ShiftFlags, bool Extended);

// Digit keys
bool IsDigitKey(int Key);
int DigitKeyValue(int Key);              // 0..9, or -1

// Left and right modifier keys. Qt reports only that a Shift or Ctrl is
// held; which one is told by the key events of the modifier keys
// themselves. Both the xcb and the Wayland platform give, for a key event,
// the keysym as nativeVirtualKey (Shift_L 0xffe1, Shift_R 0xffe2, Control_L
// 0xffe3, Control_R 0xffe4, Alt_L 0xffe9, Alt_R 0xffea) and the X/xkb key
// code (the evdev code + 8) as nativeScanCode (50, 62, 37, 105, 64, 108).
// The keysym decides; the key code serves when there is none.
namespace kr {

// The ShiftState flag of the modifier key of a key event; 0 for other keys.
int NativeModifierFlag(quint32 NativeScanCode, quint32 NativeVirtualKey);

// Follows the presses and releases of the modifier keys.
class TModifierSides
{
public:
    void KeyPressed(quint32 NativeScanCode, quint32 NativeVirtualKey);
    void KeyReleased(quint32 NativeScanCode, quint32 NativeVirtualKey);
    void Clear() { FHeld = 0; } // when the window loses the keyboard
    int Held() const { return FHeld; }

private:
    int FHeld = 0;
};

// TUI.ShiftState from what Qt reports and the sides followed. A side missed
// (the key went down in another window) counts as the left one; a side
// whose release was missed does not count once Qt says the key is up.
int ShiftStateFlags(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons, int HeldSides,
                    bool Extended);

} // namespace kr

// Claim-form answers and check boxes
enum TClaim1Bool : uint8_t { cbYes = 0, cbNo = 1, cbUnknown = 2 };

// TClaim1Bool(IsFalse(Checked)) turns a check box into an answer.
inline bool IsFalse(bool Flag) { return !Flag; }
Qt::CheckState Claim1BoolToCheckState(TClaim1Bool Answer);
void MergeUnknownClaim1Bool(TClaim1Bool& Answer, TClaim1Bool Other);

// Small lookups
// "Costs Draftsman", "Costs Lawyer" or "Draftsman", ignoring case.
bool IsCostsProfessionalGrade(const QString& Text);

class TkrObj;
// The export document (a TExportingDocument, or a class derived from it)
// among Obj itself and its owners, walking up while they are data objects;
// null when there is none. Found by class name, so the model needs no
// knowledge of the export classes.
TkrObj* FindExportingDocument(TkrObj* Obj);

enum TProcEventType : uint8_t {
    petInterim, petIRH, petCMC, petAM, petFOF, petPHR, petFinal, petCon, petOverRun, petUnderRun
};
enum TEventType : uint8_t { etNone, etAttendance, etWithCounsel, etNoAttendance };
enum TEventRateType : uint8_t {
    etoNone, etoEvent, etoEventWithCounsel, etoOverRun, etoOverRunWithCounsel, etoUnderRun,
    etoUnderRunWithCounsel, etoNoAttendance
};

TEventRateType EventRateTypeOf(TEventType Event, TProcEventType ProcEvent);
