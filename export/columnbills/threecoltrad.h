// The three-column bill as ordinary paragraphs, the way a typed bill
// looks: descriptions wrap between indents, figures stand at right-aligned
// tab stops, the column headings are in the page header, totals are marked
// by underscore rules and the column lines are graphic lines on every page.
#pragma once

#include "export/columnbills/columnsettings.h"
#include "export/columnbills/threecolumn.h"

class T3ColTrad : public T3Column
{
public:
    using T3Column::T3Column;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    int32_t TextLeft = 624;
    int32_t TextIndentLeft = 1191;
    int32_t TextRight = 4519;
    int32_t TextIndentRight = 5386;
    int32_t NumberLeft = 42;
    int32_t AmountRight = 7188;
    int32_t VatRight = 8533;
    int32_t DisbsRight = 9781;
    int32_t ProfitRight = 11198;

    void Assign(const TGridItem* Source) override;
    void DefaultValues() override;
    void SaveSettingsToNode(TXmlNode Node) override;
    void LoadSettingsFromNode(TXmlNode Node) override;
    void ApplyPageSettings(TExportingDocument* Doc) override;
    void ApplyStyles() override;
    void ColumnValues(QStringList& List) override;
    void SaveColumnValue(int Index, const QString& Key, const QString& Value) override;
    using T3Column::TranslateDataObj;
    TDataAnswer TranslateDataObj(const QString& Field, const QString& Format) override;
    bool SupportsTableLines() const override;
    void ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount, const TRTFText& Vat,
                   const TRTFText& Disbs, const TRTFText& Profit, const QString& Style, bool DoIndent,
                   bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                   const QStringList* Notes) override;

private:
    using TField = kr::columns::TPositionField<T3ColTrad>;
    static const TField Fields[9];
};
