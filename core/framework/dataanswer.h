// The answer a data object or template gives for a DATA or TEMPLATE token.
//
// Text from the case, an import or the user is plain text and must never be
// read as markup or as further tokens; the program's own fragments may be RTF
// or may hold phrase references that are meant to expand. The answer says
// which it is, so the evaluator can escape plain text for the output format
// (once, with the field's format applied as case code) and leave the other
// kinds as they are. Objects that escape their own values answer RTF.
#pragma once

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <utility>

class TExportingTemplate;

enum class TDataAnswerKind {
    PlainText,   // data text: escaped where it is written, never parsed for tokens
    RTFFragment, // RTF built by the program: written as it stands
    PhraseText,  // program text that may hold phrase references ("|$PHRASE.x$|") to expand
};

class TDataAnswer
{
public:
    TDataAnswer() = default;

    static TDataAnswer Plain(QString Text) { return TDataAnswer(TDataAnswerKind::PlainText, std::move(Text)); }
    static TDataAnswer RTF(QString Text) { return TDataAnswer(TDataAnswerKind::RTFFragment, std::move(Text)); }
    static TDataAnswer Phrase(QString Text) { return TDataAnswer(TDataAnswerKind::PhraseText, std::move(Text)); }

    TDataAnswerKind Kind() const { return FKind; }
    const QString& Text() const { return FText; }
    // The text moved out of an answer that is done with.
    QString TakeText() && { return std::move(FText); }
    // No value: the object has no such field, or the field is empty.
    bool IsEmpty() const { return FText.isEmpty(); }

private:
    TDataAnswer(TDataAnswerKind Kind, QString Text) : FKind(Kind), FText(std::move(Text)) {}

    TDataAnswerKind FKind = TDataAnswerKind::PlainText;
    QString FText;
};

// A data field resolved, for every object of one class, to the routine that
// answers it: the field's name is looked up once, and line after line of
// that class is answered by a direct call. Empty (no Call) where the field
// has to be asked of the object by name.
struct TDataFieldRoute
{
    // Answers through Routine for Object, the object as the data object
    // hands it on (see TTokenDataObject::RouteTarget).
    using TCall = TDataAnswer (*)(void* Object, void (*Routine)(), TExportingTemplate* Template,
                                  const QString& Format);
    TCall Call = nullptr;
    void (*Routine)() = nullptr;

    explicit operator bool() const { return Call != nullptr; }
};

// A field's routes for the classes of the last two objects it was asked of:
// a walk asks the same field of line after line of one or two classes. The
// routes belong to whoever keeps them, as the evaluations asking them do.
class TDataFieldRoutes
{
public:
    // The route for Class, found by Find() the first time the class is met.
    template <typename TFind>
    const TDataFieldRoute& For(const void* Class, TFind&& Find) const
    {
        if (FSlots[0].Class == Class)
            return FSlots[0].Route;
        if (FSlots[1].Class == Class)
            return FSlots[1].Route;
        TSlot& Slot = FSlots[FNext];
        FNext = uint8_t((FNext + 1) % FSlots.size());
        Slot = {Class, Find()};
        return Slot.Route;
    }

private:
    struct TSlot
    {
        const void* Class = nullptr;
        TDataFieldRoute Route;
    };
    mutable std::array<TSlot, 2> FSlots;
    mutable uint8_t FNext = 0;
};
