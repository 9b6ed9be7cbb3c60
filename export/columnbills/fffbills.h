// The family fixed-fee column bills: the 3-, 4- and 6-column table and
// traditional layouts with the styling, split totals and summaries of
// fixed-fee family work (fffcolumnbill.h). Only the two older table
// bills take over a settings file of an earlier version; the others name
// none, whatever their layout names.
#pragma once

#include "export/columnbills/fffcolumnbill.h"
#include "export/columnbills/fourcoltable.h"
#include "export/columnbills/fourcoltrad.h"
#include "export/columnbills/sixcoltable.h"
#include "export/columnbills/sixcoltrad.h"
#include "export/columnbills/threecoltable.h"
#include "export/columnbills/threecoltrad.h"

// The true argument marks a table layout, which makes Styled wrap empty amounts as well as filled
// ones. The constructors are inherited, so making any of these bills runs the TFFFColumnBill
// constructor, which sets the fixed-fee mark. ExportRow is overridden in the concrete classes and
// not in the template because its parameters differ with the number of columns.
class T3ColFFFTable : public TFFFColumnBill<T3ColTable, true>
{
public:
    using TFFFColumnBill::TFFFColumnBill;

    // StaticClass and ClassType go together: a further subclass that overrides neither would
    // report itself as this class.
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    QString OldSettingsFileName() const override;
    // SummaryRow in the base template also ends up here through the virtual call, so a style flag
    // left set would change the summary rows too.
    void ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount, const TRTFText& Vat,
                   const TRTFText& Disbs, const TRTFText& Profit, const QString& Style, bool DoIndent,
                   bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                   const QStringList* Notes) override;
};

// With false as the second argument, Styled passes empty texts on untouched and wraps the filled
// ones alone.
class T3ColFFFTrad : public TFFFColumnBill<T3ColTrad, false>
{
public:
    using TFFFColumnBill::TFFFColumnBill;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    QString OldSettingsFileName() const override;
    void ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount, const TRTFText& Vat,
                   const TRTFText& Disbs, const TRTFText& Profit, const QString& Style, bool DoIndent,
                   bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                   const QStringList* Notes) override;
};

class T4ColFFFTable : public TFFFColumnBill<T4ColTable, true>
{
public:
    using TFFFColumnBill::TFFFColumnBill;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    QString OldSettingsFileName() const override;
    // SummaryRow calls this form when the layout derives from T4Column, with VAT and Total left
    // empty.
    void ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount, const TRTFText& Vat,
                   const TRTFText& Total, const QString& Style, bool DoIndent, bool DoAmount, bool DoSchedules,
                   bool DoAmountLines, bool LineAbove, bool LineBelow, const QStringList* Notes) override;
};

class T4ColFFFTrad : public TFFFColumnBill<T4ColTrad, false>
{
public:
    using TFFFColumnBill::TFFFColumnBill;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    QString OldSettingsFileName() const override;
    void ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount, const TRTFText& Vat,
                   const TRTFText& Total, const QString& Style, bool DoIndent, bool DoAmount, bool DoSchedules,
                   bool DoAmountLines, bool LineAbove, bool LineBelow, const QStringList* Notes) override;
};

// As a six-column layout it keeps legal-aid and inter-partes money in separate columns, so the
// template splits legal-aid totals alone and writes inter-partes work on a line of its own.
class T6ColFFFTable : public TFFFColumnBill<T6ColTable, true>
{
public:
    using TFFFColumnBill::TFFFColumnBill;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    QString OldSettingsFileName() const override;
    // Money holds the figures of both fundings; Amount is separate and is styled on its own.
    void ExportRow(const QString& Number, const TRTFText& Desc, const TRTFText& Amount, const TMoney& Money,
                   const QString& Style, bool DoIndent, bool DoAmount, bool DoSchedules, bool DoAmountLines,
                   bool LineAbove, bool LineBelow, const QStringList* Notes) override;
};

class T6ColFFFTrad : public TFFFColumnBill<T6ColTrad, false>
{
public:
    using TFFFColumnBill::TFFFColumnBill;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    QString OldSettingsFileName() const override;
    void ExportRow(const QString& Number, const TRTFText& Desc, const TRTFText& Amount, const TMoney& Money,
                   const QString& Style, bool DoIndent, bool DoAmount, bool DoSchedules, bool DoAmountLines,
                   bool LineAbove, bool LineBelow, const QStringList* Notes) override;
};
