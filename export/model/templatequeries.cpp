/*
 * Answers questions about a template that may be null, so callers need no check of their own.
 */
#include "export/model/templatequeries.h"

#include "export/model/exportingtemplate.h"
#include "export/options/exportphrase.h"
#include "export/options/propertyphrases.h"

namespace kr::exportmodel {

bool TemplateIsCLS(const TExportingTemplate* T) { return T && T->ISCLS(); }

bool TemplateIsIP(const TExportingTemplate* T) { return T && T->ISIP(); }

bool TemplateSplitCLSIP(const TExportingTemplate* T) { return T && T->SplitCLSIP(); }

QString TemplatePropertySimpleText(const TExportingTemplate* T, TPropertyPhraseGetter Which)
{
    // Each link is tested before Which is called through it; a missing template, options or phrase
    // set all give an empty text.
    if (!T || !T->ExportOptions() || !T->ExportOptions()->PropertyPhrases())
        return {};
    const TPropertyPhrase* Phrase = (T->ExportOptions()->PropertyPhrases()->*Which)();
    return Phrase ? Phrase->SimpleText() : QString();
}

} // namespace kr::exportmodel
