#pragma once

// The data fields a phrase may quote, by the export object on which the
// phrase is evaluated. The phrase editor offers these names for its
// "Recorded Data" tokens.

#include <QStringList>

namespace kr {

// The export objects phrases are evaluated on. Each kind's fields extend
// another kind's (see ExportPhraseBaseKind).
enum class TExportPhraseKind {
    None,          // the phrase quotes no data fields
    Item,          // the general export item
    BillItem,      // a bill line
    Container,     // a bill container item (sub-totals of lines)
    ProcStep,      // a procedural-step item
    PartyCategory, // a party's totals per category
    PartyWork,     // a party's work
    Rates,         // a rates line
    Document,      // the general export document
    Bill,          // the bill document
    Part,          // a bill part
};

// The kind of object the phrase with this id is evaluated on; None for an
// id no phrase with data fields has.
TExportPhraseKind ExportPhraseKind(int ID);

// The kind whose fields this kind extends; None for a kind of its own.
TExportPhraseKind ExportPhraseBaseKind(TExportPhraseKind Kind);

// The upper-case field names of a kind, its base kind's first, each once.
QStringList ExportPhraseKindFields(TExportPhraseKind Kind);

// The upper-case field names the phrase with this id may quote; empty for
// any other id.
QStringList ExportPhraseFields(int ID);

} // namespace kr
