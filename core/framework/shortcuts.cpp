/*
 * Turns function-key shortcuts from one form into another: a Qt key with modifier flags, a number,
 * and a text such as "<Ctrl>+F5". All forms meet in the group, the row index of one table, so the
 * table, the flag tests and the text search must keep the same order of groups. The flags
 * themselves are built from what Qt reports as held, refined by the left and right sides followed
 * from key events. The digit-key, claim-answer, rate and export-document lookups at the end stand
 * apart and share no state with this.
 */
#include "core/framework/shortcuts.h"

#include "core/framework/krobj.h"

#include <array>

namespace {

struct ShortcutsGroup
{
    const char* Extended;
    const char* Ordinary;
};

// The row index is the group number. Rows 0 to 7 mean the same modifiers in both columns, so their
// numbers agree in both modes; the right-hand groups come last and have no ordinary text.
constexpr std::array<ShortcutsGroup, 11> ShortcutsGroups = {{
    {"", ""},
    {"<L Shift>+", "<Shift>+"},
    {"<L Ctrl>+", "<Ctrl>+"},
    {"<L Alt>+", "<Alt>+"},
    {"<L Shift>+<L Ctrl>+", "<Shift>+<Ctrl>+"},
    {"<L Ctrl>+<L Alt>+", "<Ctrl>+<Alt>+"},
    {"<L Shift>+<L Alt>+", "<Shift>+<Alt>+"},
    {"<L Shift>+<L Ctrl>+<L Alt>+", "<Shift>+<Ctrl>+<Alt>+"},
    {"<R Shift>+", nullptr},
    {"<R Ctrl>+", nullptr},
    {"<R Shift>+<R Ctrl>+", nullptr},
}};

// Has asks only that the wanted bits are set, so combinations must be tested before their parts:
// Shift with Ctrl is 3, which would also pass the test for Ctrl alone. A right-hand modifier
// outranks the others: right Shift with left Ctrl (8 | 2) gives group 8 and the Ctrl is dropped.
// Mouse button bits play no part.
int ShortcutsGroupOf(int Flags)
{
    const auto Has = [Flags](int Wanted) { return (Flags & Wanted) == Wanted; };
    if (Has(kr::ssRightShift | kr::ssRightCtrl))
        return 10;
    if (Has(kr::ssRightCtrl))
        return 9;
    if (Has(kr::ssRightShift))
        return 8;
    if (Has(kr::ssShift | kr::ssCtrl | kr::ssAlt))
        return 7;
    if (Has(kr::ssShift | kr::ssAlt))
        return 6;
    if (Has(kr::ssCtrl | kr::ssAlt))
        return 5;
    if (Has(kr::ssShift | kr::ssCtrl))
        return 4;
    if (Has(kr::ssAlt))
        return 3;
    if (Has(kr::ssCtrl))
        return 2;
    if (Has(kr::ssShift))
        return 1;
    return 0;
}

// X11/xkb keysyms of the modifier keys.
enum : quint32 {
    ShortcutsShiftL = 0xffe1, ShortcutsShiftR = 0xffe2, ShortcutsControlL = 0xffe3,
    ShortcutsControlR = 0xffe4, ShortcutsAltL = 0xffe9, ShortcutsAltR = 0xffea
};

} // namespace

QString FKeyNameByIndex(int Index)
{
    if (Index < 0 || Index > 11)
        return QString();
    return QLatin1Char('F') + QString::number(Index + 1);
}

QString FKeyNameByKey(int Key)
{
    if (Key < Qt::Key_F1 || Key > Qt::Key_F12)
        return QString();
    return FKeyNameByIndex(Key - Qt::Key_F1);
}

int FKeyIndex(int Key)
{
    // F1 and keys that are not function keys both give 0, so a caller that must tell them apart
    // checks the key first.
    if (Key < Qt::Key_F2 || Key > Qt::Key_F12)
        return 0;
    return Key - Qt::Key_F1;
}

QString ShortcutGroupText(int Group, bool Extended)
{
    // Group 0 has no text, so a key without modifiers reads as "F5" alone.
    if (Group <= 0 || Group >= static_cast<int>(ShortcutsGroups.size()))
        return QString();
    const char* Text = Extended ? ShortcutsGroups[Group].Extended : ShortcutsGroups[Group].Ordinary;
    return Text ? QString::fromLatin1(Text) : QString();
}

QString ShortcutNumberToText(int Number, bool Extended)
{
    // The limits are the last group's F12: 10 × 12 + 11 = 131 extended, 7 × 12 + 11 = 95 ordinary.
    if (Number < 0 || Number > (Extended ? 131 : 95))
        return QString();
    // Number 28 is group 2 and key index 4, which reads "<Ctrl>+F5".
    return ShortcutGroupText(Number / 12, Extended) + FKeyNameByIndex(Number % 12);
}

int ShortcutToNumber(const QString& Text, bool Extended)
{
    int Group = 0;
    // The search is by substring, so the fullest group must be tried first: "<R Shift>+<R
    // Ctrl>+F5" also contains the texts of groups 9 and 8.
    if (Extended && Text.contains(ShortcutGroupText(10, true)))
        Group = 10;
    else if (Extended && Text.contains(ShortcutGroupText(9, true)))
        Group = 9;
    else if (Extended && Text.contains(ShortcutGroupText(8, true)))
        Group = 8;
    else {
        // Counting down keeps the same rule here: "<Shift>+<Ctrl>+F5" is found as group 4 before
        // the texts of groups 2 and 1 are tried.
        for (const int Candidate : {7, 6, 5, 4, 3, 2, 1}) {
            if (Text.contains(ShortcutGroupText(Candidate, Extended))) {
                Group = Candidate;
                break;
            }
        }
    }
    int Key = 0;
    // Index 0 is not searched, because "F1" is also part of "F10" to "F12"; a text that names no
    // other key keeps the default 0.
    for (int Index = 11; Index >= 1; --Index) {
        if (Text.contains(FKeyNameByIndex(Index))) {
            Key = Index;
            break;
        }
    }
    return Group * 12 + Key;
}

int ShortcutFromKey(int Key, int ShiftFlags)
{
    // F5 with Ctrl gives 2 × 12 + 4 = 28, the number that ShortcutNumberToText turns back into the
    // same shortcut.
    return ShortcutsGroupOf(ShiftFlags) * 12 + FKeyIndex(Key);
}

QString ShortcutKeyText(int Key, int ShiftFlags, bool Extended)
{
    return ShortcutGroupText(ShortcutsGroupOf(ShiftFlags), Extended) + FKeyNameByKey(Key);
}

bool IsDigitKey(int Key)
{
    return Key >= Qt::Key_0 && Key <= Qt::Key_9;
}

int DigitKeyValue(int Key)
{
    return IsDigitKey(Key) ? Key - Qt::Key_0 : -1;
}

namespace kr {

int NativeModifierFlag(quint32 NativeScanCode, quint32 NativeVirtualKey)
{
    switch (NativeVirtualKey) {
    case ShortcutsShiftL: return kr::ssShift;
    case ShortcutsShiftR: return kr::ssRightShift;
    case ShortcutsControlL: return kr::ssCtrl;
    case ShortcutsControlR: return kr::ssRightCtrl;
    case ShortcutsAltL:
    case ShortcutsAltR: return kr::ssAlt;
    default: break;
    }
    // A keysym that is present but is no modifier settles the matter, so a key remapped to a
    // letter is not taken for Shift because of its position.
    if (NativeVirtualKey != 0)
        return 0;
    switch (NativeScanCode) {
    case 50: return kr::ssShift;
    case 62: return kr::ssRightShift;
    case 37: return kr::ssCtrl;
    case 105: return kr::ssRightCtrl;
    case 64:
    case 108: return kr::ssAlt;
    default: return 0;
    }
}

void TModifierSides::KeyPressed(quint32 NativeScanCode, quint32 NativeVirtualKey)
{
    FHeld |= NativeModifierFlag(NativeScanCode, NativeVirtualKey);
}

void TModifierSides::KeyReleased(quint32 NativeScanCode, quint32 NativeVirtualKey)
{
    // Other keys have flag 0, and the mask ~0 then leaves the held sides as they were.
    FHeld &= ~NativeModifierFlag(NativeScanCode, NativeVirtualKey);
}

int ShiftStateFlags(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons, int HeldSides,
                    bool Extended)
{
    int Flags = 0;
    // Qt decides whether the modifier is down, the followed sides only which one it is. With
    // extended shortcuts and Shift reported, held sides of 8 give 8, none gives 1, and both give
    // 9. Ordinary mode always gives the left flag.
    auto Side = [&](Qt::KeyboardModifier Modifier, int Left, int Right) {
        if (!Modifiers.testFlag(Modifier))
            return;
        const int Sides = Extended ? HeldSides & (Left | Right) : 0;
        Flags |= Sides != 0 ? Sides : Left;
    };
    Side(Qt::ShiftModifier, kr::ssShift, kr::ssRightShift);
    Side(Qt::ControlModifier, kr::ssCtrl, kr::ssRightCtrl);
    // Alt has one flag for both sides, so Qt's report is enough and HeldSides is not consulted.
    if (Modifiers.testFlag(Qt::AltModifier))
        Flags |= kr::ssAlt;
    if (Buttons.testFlag(Qt::LeftButton))
        Flags |= kr::ssLeftButton;
    if (Buttons.testFlag(Qt::RightButton))
        Flags |= kr::ssRightButton;
    if (Buttons.testFlag(Qt::MiddleButton))
        Flags |= kr::ssMiddleButton;
    return Flags;
}

} // namespace kr

Qt::CheckState Claim1BoolToCheckState(TClaim1Bool Answer)
{
    switch (Answer) {
    case cbYes: return Qt::Checked;
    case cbNo: return Qt::Unchecked;
    default: return Qt::PartiallyChecked;
    }
}

void MergeUnknownClaim1Bool(TClaim1Bool& Answer, TClaim1Bool Other)
{
    // Only an unknown answer is filled in, so over a series of merges the first definite answer
    // stays.
    if (Answer == cbUnknown)
        Answer = Other;
}

bool IsCostsProfessionalGrade(const QString& Text)
{
    for (const char* Grade : {"Costs Draftsman", "Costs Lawyer", "Draftsman"}) {
        if (Text.compare(QLatin1String(Grade), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

TEventRateType EventRateTypeOf(TEventType Event, TProcEventType ProcEvent)
{
    const bool OverRun = ProcEvent == petOverRun;
    const bool UnderRun = ProcEvent == petUnderRun;
    switch (Event) {
    case etAttendance: return OverRun ? etoOverRun : UnderRun ? etoUnderRun : etoEvent;
    case etWithCounsel:
        return OverRun ? etoOverRunWithCounsel : UnderRun ? etoUnderRunWithCounsel : etoEventWithCounsel;
    // An over-run has no rate of its own without attendance and falls to etoNoAttendance.
    case etNoAttendance: return UnderRun ? etoUnderRun : etoNoAttendance;
    default: return etoNone;
    }
}

TkrObj* FindExportingDocument(TkrObj* Obj)
{
    // Starts at Obj itself, so a null Obj gives null. An owner that is not a TkrObj ends the walk,
    // even if an export document stands above it.
    for (TGridObject* Step = Obj; Step; Step = Step->Parent()) {
        auto* Data = dynamic_cast<TkrObj*>(Step);
        if (!Data)
            return nullptr;
        if (Data->ClassType().InheritsFrom(u"TExportingDocument"))
            return Data;
    }
    return nullptr;
}
