// What the phrase evaluator asks of the objects around an export.
//
// Phrases are evaluated against a data object, the template being written
// and one of its phrases; the export counters belong to the command hub and
// the notes switch to the export wizard's options. All of these live in
// higher layers, so the evaluator sees them only through the narrow
// interfaces below; the export model and the application implement them,
// tests install fakes.
#pragma once

#include "core/framework/dataanswer.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

class TExportingTemplate;

// A data object as the token language sees it: it answers DATA tokens and
// the conditions of IF tokens. Field names arrive upper-cased.
class TTokenDataObject
{
public:
    virtual ~TTokenDataObject() = default;

    // The value of Field written with Format; empty when the object has no
    // such field. Its kind says whether it is data text, RTF or phrase text.
    virtual TDataAnswer TranslateDataObj(TExportingTemplate* Template, const QString& PreText,
                                         const QString& PostText, const QString& Obj,
                                         const QString& Field, const QString& Format) = 0;

    // Whether the condition Field holds for this object.
    virtual bool EvaluateExportCondition(TExportingTemplate* Template, const QString& Field) = 0;

    // The class whose field routes answer for this object, and the object
    // they are called with. Objects of the same Class take the same routes;
    // no Class (the default): every field is asked of TranslateDataObj.
    struct TRouteTarget
    {
        const void* Class = nullptr;
        void* Object = nullptr;
    };
    virtual TRouteTarget RouteTarget() { return {}; }

    // The route of Field for every object of this object's class; empty
    // where the field is asked of TranslateDataObj. A route answers exactly
    // as TranslateDataObj would.
    virtual TDataFieldRoute RouteDataField(const QString& Field)
    {
        (void)Field;
        return {};
    }
};

// One export phrase: its text with tokens and its two simple texts.
class TTokenPhrase
{
public:
    virtual ~TTokenPhrase() = default;

    virtual QString Phrase() const = 0;
    virtual QString SimpleText() const = 0;
    virtual QString SimpleText2() const = 0;

    // The phrase text and the simple text at once, as Phrase() and
    // SimpleText() give them: every evaluation of a phrase reads both.
    struct TTexts
    {
        QString Phrase;
        QString SimpleText;
    };
    virtual TTexts Texts() const { return {Phrase(), SimpleText()}; }
};

// The phrase lookups of a template's export options (searched through every
// options object); nullptr when there is no such phrase.
class TTokenPhraseOptions
{
public:
    virtual ~TTokenPhraseOptions() = default;

    virtual const TTokenPhrase* PhraseByID(int ID) const = 0;
    virtual const TTokenPhrase* PhraseByName(const QString& Name) const = 0;
};

// The template being written, as the token language sees it.
class TTokenTemplate
{
public:
    virtual ~TTokenTemplate() = default;

    // The template itself, handed on to the data objects it asks.
    virtual TExportingTemplate* ExportingTemplate() = 0;

    // The template's own answer for a TEMPLATE token.
    virtual TDataAnswer TranslateDataObj(const QString& Field, const QString& Format) = 0;

    // The export options whose phrases PHRASE tokens name; may be nullptr.
    virtual const TTokenPhraseOptions* Options() const = 0;
};

// The command hub's export item and schedule counters. The Next forms
// advance their counter each time they are called.
class TExportNumberService
{
public:
    virtual ~TExportNumberService() = default;

    virtual QString NextExportNumberStr() = 0;
    virtual QString CurrentExportNumberStr() const = 0;
    virtual QString NextExportScheduleNumberStr() = 0;
    virtual QString CurrentExportScheduleNumberStr() const = 0;
    // Numbers the separate schedules again from the first; a service
    // without a schedule counter has nothing to reset.
    virtual void ResetExportScheduleNumber() {}
    // The item, note and schedule numbers start again before a document is
    // written; nothing for counters that keep no state.
    virtual void ResetExportNumbers() {}
};

// The installed counters. Until the application installs the hub's, a
// headless service answers empty texts, so number tokens write nothing.
TExportNumberService& ExportNumbers();

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless service.
TExportNumberService* InstallExportNumberService(TExportNumberService* Service);

// The export wizard's options that the shared helpers read.
// How case plans show hearing dates (stored as the ordinal).
enum TMultiItemListType : uint8_t { milMultiLine = 0, milSingleLine = 1 };

class TExportWizardOptionsService
{
public:
    virtual ~TExportWizardOptionsService() = default;

    // The notes of work items are exported.
    virtual bool Notes() const = 0;
    // Items are sorted by date where a document allows it (default true).
    virtual bool SortByDate() const { return true; }
    // Letters in whose rates are zero still make lines (default false).
    virtual bool LettersInAtZeroRates() const { return false; }
    // Legal-aid claims describe each part before its lines (default false).
    virtual bool Claim1PartBreak() const { return false; }
    // Events case plans head each part's rows (default false; stored, set
    // by no control).
    virtual bool CPEventsPartBreak() const { return false; }
    // The parts whose hearings a case plan lists (positions from 0; default
    // none) and how it lists them (default one a line).
    virtual const QList<int32_t>& CPHearingParts() const;
    virtual TMultiItemListType CPHearings() const { return milMultiLine; }
    // Notes switched on for the export in progress only (a document that
    // puts its messages in comments asks for them); headless: ignored.
    virtual bool TempNotes() const { return false; }
    virtual void SetTempNotes(bool) {}
};

// The installed options; headless: notes are not exported and the other
// switches keep their defaults.
TExportWizardOptionsService& ExportWizardOptions();

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless service.
TExportWizardOptionsService* InstallExportWizardOptionsService(TExportWizardOptionsService* Service);
