/*
 * Tests the shortcut helpers, which turn a function key and its modifiers into one number and a
 * text and back, and then some small lookups on claim answers, grades and event rates. A shortcut
 * number is twelve times the modifier group plus the key's index from 0, and the extended form
 * adds groups for the right-hand Shift and Ctrl. The modifier tests follow the path from a native
 * key event through TModifierSides and ShiftStateFlags to that number. The last test builds small
 * owner chains and looks for the exporting document above an object.
 */
#include "core/framework/shortcuts.h"
#include "core/framework/krobj.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

// Readable failures.
namespace {

// Extended chooses the numbering that tells left from right. An empty Text marks a number outside
// the range.
struct TextCase
{
    int Number;
    bool Extended;
    const char* Text;
};

TEST(Shortcuts, NumbersAndTexts)
{
    // Traced: 33 is 2 * 12 + 9, so group 2 (Ctrl) and the tenth key, F10. The plain form has
    // groups 0 to 7 and ends at 95; the extended form has groups 0 to 10 and ends at 131. Groups
    // are not a bit mask: 64 is 5 * 12 + 4, and group 5 is Ctrl with Alt.
    const TextCase Cases[] = {
        {0, false, "F1"},
        {11, false, "F12"},
        {12, false, "<Shift>+F1"},
        {33, false, "<Ctrl>+F10"},
        {95, false, "<Shift>+<Ctrl>+<Alt>+F12"},
        {96, false, ""},
        {-1, false, ""},
        {33, true, "<L Ctrl>+F10"},
        {64, true, "<L Ctrl>+<L Alt>+F5"},
        {96, true, "<R Shift>+F1"},
        {110, true, "<R Ctrl>+F3"},
        {131, true, "<R Shift>+<R Ctrl>+F12"},
        {132, true, ""},
    };
    for (const TextCase& C : Cases) {
        EXPECT_EQ(ShortcutNumberToText(C.Number, C.Extended), QString::fromLatin1(C.Text)) << C.Number;
        // An empty text has no number to read back, so the out-of-range rows are checked one way
        // only.
        if (*C.Text) {
            EXPECT_EQ(ShortcutToNumber(QString::fromLatin1(C.Text), C.Extended), C.Number) << C.Text;
        }
    }
    // Every text reads back to its number.
    for (int Number = 0; Number <= 131; ++Number) {
        // The plain form stops at 95, while the extended form is checked for the whole range.
        if (Number <= 95) {
            EXPECT_EQ(ShortcutToNumber(ShortcutNumberToText(Number, false), false), Number);
        }
        EXPECT_EQ(ShortcutToNumber(ShortcutNumberToText(Number, true), true), Number);
    }
    EXPECT_EQ(ShortcutToNumber(QStringLiteral("<Ctrl>+"), false), 24); // no F-key: F1 of the group
    // Text that cannot be read gives 0, which is also the number of plain F1.
    EXPECT_EQ(ShortcutToNumber(QStringLiteral("nothing"), false), 0);
    // 8 and 11 are the first group numbers past the end of the plain and the extended form.
    EXPECT_EQ(ShortcutGroupText(8, false), "");
    EXPECT_EQ(ShortcutGroupText(11, true), "");
}

TEST(Shortcuts, FromKeysAndModifiers)
{
    EXPECT_EQ(FKeyNameByIndex(0), "F1");
    EXPECT_EQ(FKeyNameByIndex(12), "");
    EXPECT_EQ(FKeyNameByKey(Qt::Key_F12), "F12");
    EXPECT_EQ(FKeyNameByKey(Qt::Key_A), "");
    EXPECT_EQ(FKeyIndex(Qt::Key_F1), 0);
    EXPECT_EQ(FKeyIndex(Qt::Key_F5), 4);
    // A key outside F1 to F12 gets index 0, the same answer as F1, so the index alone does not
    // tell whether the key was a function key.
    EXPECT_EQ(FKeyIndex(Qt::Key_F13), 0);
    // 2 * 12 + 4: the Ctrl group and the index of F5.
    EXPECT_EQ(ShortcutFromKey(Qt::Key_F5, kr::ssCtrl), 28);
    EXPECT_EQ(ShortcutFromKey(Qt::Key_A, kr::ssCtrl), 24); // not a function key: F1 of its group
    EXPECT_EQ(ShortcutFromKey(Qt::Key_F1, kr::ssShift | kr::ssCtrl | kr::ssAlt), 84);
    // Right Shift with right Ctrl is group 10, so F2 gives 10 * 12 + 1 = 121.
    EXPECT_EQ(ShortcutFromKey(Qt::Key_F2, kr::ssRightShift | kr::ssRightCtrl), 121);
    // There is no group for right Ctrl with left Shift: the left key is dropped and the right one
    // decides, 9 * 12 + 1 = 109.
    EXPECT_EQ(ShortcutFromKey(Qt::Key_F2, kr::ssRightCtrl | kr::ssShift), 109);
    // Mouse buttons share the flag set with the modifiers but do not take part in the number.
    EXPECT_EQ(ShortcutFromKey(Qt::Key_F3, kr::ssLeftButton), 2);
    EXPECT_EQ(ShortcutKeyText(Qt::Key_F5, kr::ssCtrl | kr::ssAlt, false), "<Ctrl>+<Alt>+F5");
    EXPECT_EQ(ShortcutKeyText(Qt::Key_F5, kr::ssRightShift, true), "<R Shift>+F5");
    // ssShift and ssAlt carry no side of their own; the extended text names them as the left keys.
    EXPECT_EQ(ShortcutKeyText(Qt::Key_F5, kr::ssShift | kr::ssAlt, true), "<L Shift>+<L Alt>+F5");
}

TEST(Shortcuts, DigitKeys)
{
    EXPECT_TRUE(IsDigitKey(Qt::Key_0));
    EXPECT_TRUE(IsDigitKey(Qt::Key_9));
    EXPECT_FALSE(IsDigitKey(Qt::Key_A));
    EXPECT_EQ(DigitKeyValue(Qt::Key_7), 7); // the number-pad 7 is the same key with the keypad modifier
    EXPECT_EQ(DigitKeyValue(Qt::Key_A), -1);
    EXPECT_EQ(DigitKeyValue(Qt::Key_QuoteLeft), -1);
}

// VirtualKey holds the keysym, or 0 when there is none. Flag is 0 for a key that is no modifier.
struct NativeCase
{
    quint32 ScanCode;
    quint32 VirtualKey;
    int Flag;
};

TEST(Shortcuts, LeftAndRightModifierKeys)
{
    // The keysym is asked first and the key code only when it is missing. Both Alt rows give the
    // same flag: sides are told apart for Shift and Ctrl, not for Alt.
    const NativeCase Cases[] = {
        {50, 0xffe1, kr::ssShift},
        {62, 0xffe2, kr::ssRightShift},
        {37, 0xffe3, kr::ssCtrl},
        {105, 0xffe4, kr::ssRightCtrl},
        {64, 0xffe9, kr::ssAlt},
        {108, 0xffea, kr::ssAlt},
        {62, 0, kr::ssRightShift},     // no keysym: the key code tells
        {105, 0, kr::ssRightCtrl},
        {50, 0xffe4, kr::ssRightCtrl}, // a remapped key: the keysym decides
        {38, 0x61, 0},             // the letter a
        {0, 0, 0},
    };
    for (const NativeCase& C : Cases)
        EXPECT_EQ(kr::NativeModifierFlag(C.ScanCode, C.VirtualKey), C.Flag) << C.ScanCode << " " << C.VirtualKey;

    // Collects the held modifiers from press and release events, since Qt's own modifiers do not
    // tell the side.
    kr::TModifierSides Sides;
    Sides.KeyPressed(62, 0xffe2);
    Sides.KeyPressed(37, 0xffe3);
    EXPECT_EQ(Sides.Held(), kr::ssRightShift | kr::ssCtrl);
    const Qt::KeyboardModifiers ShiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    // Qt's modifiers say which kinds are down and Held() says on which side; the last argument
    // asks for the sides to be kept.
    EXPECT_EQ(kr::ShiftStateFlags(ShiftCtrl, Qt::NoButton, Sides.Held(), true), kr::ssRightShift | kr::ssCtrl);
    // Right Shift with left Ctrl has no group of its own, so the right key wins: 8 * 12 + 0 = 96.
    EXPECT_EQ(ShortcutFromKey(Qt::Key_F1, kr::ShiftStateFlags(ShiftCtrl, Qt::NoButton, Sides.Held(), true)), 96);
    // Ordinary shortcuts do not tell the sides apart.
    EXPECT_EQ(kr::ShiftStateFlags(ShiftCtrl, Qt::NoButton, Sides.Held(), false), kr::ssShift | kr::ssCtrl);
    Sides.KeyReleased(62, 0xffe2);
    // The release takes away only its own key; Ctrl is still held.
    EXPECT_EQ(Sides.Held(), int(kr::ssCtrl));
    // A release missed in another window: Qt says Shift is up, so it is.
    EXPECT_EQ(kr::ShiftStateFlags(Qt::ControlModifier, Qt::NoButton, kr::ssRightShift | kr::ssRightCtrl, true), kr::ssRightCtrl);
    // A press missed: the side is unknown and counts as the left one.
    EXPECT_EQ(kr::ShiftStateFlags(Qt::ShiftModifier, Qt::NoButton, 0, true), kr::ssShift);
    EXPECT_EQ(kr::ShiftStateFlags(Qt::AltModifier, Qt::LeftButton | Qt::RightButton | Qt::MiddleButton, 0, true),
              kr::ssAlt | kr::ssLeftButton | kr::ssRightButton | kr::ssMiddleButton);
    Sides.Clear();
    EXPECT_EQ(Sides.Held(), 0);
}

TEST(Shortcuts, ClaimAnswersAndLookups)
{
    // IsFalse keeps the sense of its argument: true becomes cbYes and false becomes cbNo.
    EXPECT_EQ(TClaim1Bool(IsFalse(true)), cbYes);
    EXPECT_EQ(TClaim1Bool(IsFalse(false)), cbNo);
    EXPECT_EQ(Claim1BoolToCheckState(cbYes), Qt::Checked);
    EXPECT_EQ(Claim1BoolToCheckState(cbNo), Qt::Unchecked);
    EXPECT_EQ(Claim1BoolToCheckState(cbUnknown), Qt::PartiallyChecked);
    // Merging fills in an unknown answer only. An answer already given stays, whatever the second
    // one says.
    TClaim1Bool Yes = cbYes;
    MergeUnknownClaim1Bool(Yes, cbNo);
    EXPECT_EQ(Yes, cbYes);
    TClaim1Bool No = cbNo;
    MergeUnknownClaim1Bool(No, cbYes);
    EXPECT_EQ(No, cbNo);
    TClaim1Bool Unknown = cbUnknown;
    MergeUnknownClaim1Bool(Unknown, cbNo);
    EXPECT_EQ(Unknown, cbNo);

    // Case does not matter, but holding a listed word is not enough: "Costs Draftsman " with its
    // trailing space is refused.
    EXPECT_TRUE(IsCostsProfessionalGrade(QStringLiteral("costs LAWYER")));
    EXPECT_TRUE(IsCostsProfessionalGrade(QStringLiteral("Draftsman")));
    EXPECT_FALSE(IsCostsProfessionalGrade(QStringLiteral("Costs Draftsman ")));
    EXPECT_FALSE(IsCostsProfessionalGrade(QStringLiteral("Partner")));

    struct EventCase { TEventType Event; TEventRateType OverRun, UnderRun, Other; };
    // Over-run and under-run pick their own rate, and the four remaining kinds share Other. No
    // attendance is the uneven row: its over-run stays etoNoAttendance, while its under-run is the
    // ordinary etoUnderRun.
    const EventCase Events[] = {
        {etAttendance, etoOverRun, etoUnderRun, etoEvent},
        {etWithCounsel, etoOverRunWithCounsel, etoUnderRunWithCounsel, etoEventWithCounsel},
        {etNoAttendance, etoNoAttendance, etoUnderRun, etoNoAttendance},
        {etNone, etoNone, etoNone, etoNone},
    };
    for (const EventCase& E : Events) {
        EXPECT_EQ(EventRateTypeOf(E.Event, petOverRun), E.OverRun);
        EXPECT_EQ(EventRateTypeOf(E.Event, petUnderRun), E.UnderRun);
        for (const TProcEventType Proc : {petInterim, petCMC, petFinal, petCon})
            EXPECT_EQ(EventRateTypeOf(E.Event, Proc), E.Other);
    }
}

// Stand-ins for an export document and a class derived from it, known by
// name only, as the model knows them.
class TTestExportingDocument : public TkrObj
{
public:
    using TkrObj::TkrObj;
    // The name given here is the one the search goes by, so it must be the model's name and not
    // that of this test class.
    static const TkrClassInfo& StaticClass()
    {
        return kr::ClassInfoFor<TTestExportingDocument, TkrObj>("TExportingDocument");
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

// Carries another name and gives the class above as its parent, so it is found only if the search
// also looks at ancestors.
class TTestBreakdown : public TTestExportingDocument
{
public:
    using TTestExportingDocument::TTestExportingDocument;
    static const TkrClassInfo& StaticClass()
    {
        return kr::ClassInfoFor<TTestBreakdown, TTestExportingDocument>("TBreakdown");
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

TEST(FindExportingDocument, WalksUpWhileOwnersAreDataObjects)
{
    // Each object is declared after its owner, so at the end of the test it is destroyed before
    // that owner.
    TTestBreakdown Document(nullptr);
    TkrObj Child(&Document);
    TkrObj Grandchild(&Child);
    EXPECT_EQ(FindExportingDocument(&Grandchild), &Document);
    // The walk begins with the object itself, not with its owner.
    EXPECT_EQ(FindExportingDocument(&Document), &Document);
    TkrObj Loose(nullptr);
    EXPECT_EQ(FindExportingDocument(&Loose), nullptr);
    EXPECT_EQ(FindExportingDocument(nullptr), nullptr);
    // An owner that is no data object ends the walk.
    TGridObject Plain(&Document);
    // The document is two steps up, but the step between is a plain TGridObject, so the walk never
    // reaches it.
    TkrObj Below(&Plain);
    EXPECT_EQ(FindExportingDocument(&Below), nullptr);
}

} // namespace
