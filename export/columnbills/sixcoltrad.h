// The six-column bill as ordinary paragraphs: the legal-aid, then the
// inter-partes figures at right-aligned tab stops, both heading lines in
// the page header, underscore rules under totals, graphic column lines.
#pragma once

#include "export/columnbills/columnsettings.h"
#include "export/columnbills/sixcolumn.h"

// Adds tab positions to the column edges of the base. The edges still place the graphic lines and
// the centred headings, while the positions here place the text, so the two sets have to be moved
// together.
class T6ColTrad : public T6column
{
public:
    using T6column::T6column;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Positions are in twips. The initial values repeat those in DefaultValues, and a change to
    // one has to be made in both.
    int32_t TextLeft = 567;
    int32_t TextIndentLeft = 992;
    int32_t TextRight = 6220;
    int32_t TextIndentRight = 7370;
    int32_t NumberLeft = 42;
    // From here on, the right ends of the amount and the six figures, each set slightly left of
    // its column edge.
    int32_t AmountRight = 5090;
    int32_t CLSVatRight = 6151;
    int32_t CLSDisbsRight = 7143;
    int32_t CLSProfitRight = 8135;
    int32_t IPVatRight = 9269;
    int32_t IPDisbsRight = 10261;
    int32_t IPProfitRight = 11253;

    void Assign(const TGridItem* Source) override;
    void DefaultValues() override;
    void AlternateDefaults(const QString& AltType) override;
    void SaveSettingsToNode(TXmlNode Node) override;
    void LoadSettingsFromNode(TXmlNode Node) override;
    void ApplyPageSettings(TExportingDocument* Doc) override;
    void ApplyStyles() override;
    void ColumnValues(QStringList& List) override;
    void SaveColumnValue(int Index, const QString& Key, const QString& Value) override;
    using T6column::TranslateDataObj;
    TDataAnswer TranslateDataObj(const QString& Field, const QString& Format) override;
    bool SupportsTableLines() const override;
    void ExportRow(const QString& Number, const TRTFText& Desc, const TRTFText& Amount, const TMoney& Money,
                   const QString& Style, bool DoIndent, bool DoAmount, bool DoSchedules, bool DoAmountLines,
                   bool LineAbove, bool LineBelow, const QStringList* Notes) override;

private:
    using TField = kr::columns::TPositionField<T6ColTrad>;
    // Its order fixes the setting indexes 18 to 29.
    static const TField Fields[12];
};
