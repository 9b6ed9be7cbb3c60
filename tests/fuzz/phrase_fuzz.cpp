// Export phrases come from settings files and templates: the tokenizer and
// the evaluator must take any text without hanging or reading out of bounds.
#include "core/framework/dataanswer.h"
#include "core/framework/rtftext.h"
#include "core/framework/textconvert.h"
#include "core/framework/tokenizer.h"
#include "core/framework/tokens.h"
#include "core/framework/tokenservices.h"

#include <cstddef>
#include <cstdint>

namespace {

// Answers every DATA token with phrase text built from the field name, so
// that answers name phrases and fields again.
class TFuzzData final : public TTokenDataObject
{
public:
    TDataAnswer TranslateDataObj(TExportingTemplate*, const QString&, const QString&,
                                 const QString&, const QString& Field, const QString&) override
    {
        // A field named AB is answered with "|$PHRASE.AB$|AB": a phrase token followed by the bare
        // name. An empty name still gives a token, "|$PHRASE.$|".
        return TDataAnswer::Phrase(QStringLiteral("|$PHRASE.") + Field + QStringLiteral("$|")
                                   + Field);
    }
    bool EvaluateExportCondition(TExportingTemplate*, const QString& Field) override
    {
        // The length decides, so the input can reach both outcomes and the same input repeats its
        // run: AB holds, ABC does not, and an empty name holds.
        return Field.size() % 2 == 0;
    }
};

class TFuzzPhrase final : public TTokenPhrase
{
public:
    QString Text;
    QString Phrase() const override { return Text; }
    QString SimpleText() const override { return QStringLiteral("Simple"); }
    QString SimpleText2() const override { return QStringLiteral("Second"); }
};

class TFuzzOptions final : public TTokenPhraseOptions
{
public:
    // Borrowed, not owned: the phrase must outlive every lookup. While this is null, both lookups
    // return null.
    const TTokenPhrase* Only = nullptr;
    // The id is ignored, as the name is below, so whatever phrase a token asks for, it gets the
    // one under test.
    const TTokenPhrase* PhraseByID(int) const override { return Only; }
    const TTokenPhrase* PhraseByName(const QString&) const override { return Only; }
};

class TFuzzTemplate final : public TTokenTemplate
{
public:
    TFuzzOptions PhraseOptions;
    TExportingTemplate* ExportingTemplate() override { return nullptr; }
    TDataAnswer TranslateDataObj(const QString& Field, const QString&) override
    {
        return TDataAnswer::Plain(Field);
    }
    const TTokenPhraseOptions* Options() const override { return &PhraseOptions; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // Bytes that are not valid UTF-8 become replacement characters, so no input is turned away
    // here. A null pointer with size 0 gives an empty text.
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data),
                                           static_cast<qsizetype>(Size));
    QList<TPhraseSegment> Segments;
    SplitPhrase(Text, Segments, true);
    // Both calls share one list, and the loop below parses what it holds after this second call.
    SplitPhrase(Text, Segments, false);
    for (const TPhraseSegment& Segment : Segments)
        (void)ParseToken(Segment.Text, true);

    TFuzzPhrase Phrase;
    Phrase.Text = Text;
    TFuzzTemplate Template;
    // Set before the evaluation, this closes a loop: a phrase token in the input leads back to the
    // input itself, so the run ends only if the evaluator limits such nesting.
    Template.PhraseOptions.Only = &Phrase;
    TFuzzData Object;
    const QString Result = EvaluatePhrase(&Template, &Phrase, &Object);
    (void)HasVisibleRTFText(Result);
    (void)RTFToHTML(Result, true);
    (void)RTFToHTML(Text, false);
    (void)RTFEscape(Text, Text.left(1));
    (void)XMLElementName(Text);
    return 0;
}
