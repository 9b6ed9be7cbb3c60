// The program's names, versions and folders, as windows, documents, exports
// and the case file all see them.
//
// These are free functions so that writers and the export engine reach them
// without the command hub; the hub answers with them too.
#pragma once

#include <QtCore/QString>

namespace kr {

// Names and versions
// "Karvell Pellord", or "Karvell Brevane" in the budgeting edition.
QString AppNAmeLong();
// "Final".
QString AppState();
// A version text a.b.c.d packed as the digits of a, then b and c padded to
// two digits and d to four ("6.1.14.0" gives 601140000); missing parts count
// as 0. -1 when the text is shorter than two characters or a part is not a
// number.
int AppFullVersion(const QString& VersionText);
// The program's version text without its build ("6.1.14"); "0.0" when the
// version text is shorter than two characters.
QString AppVersionStr();
QString AppVersionStr(const QString& VersionText);
// The full version text, and its first part alone ("6").
QString AppFullVersionStr();
QString AppMajorVersionStr();
// "Produced by " + the long name + " " + the version text.
QString AppID();
// The main window's caption: the long name, then " - " and the file's name
// when there is one, then " (Redacted)" for a redacted file.
QString AppCaption(const QString& FileName, bool Redacted);

// Folders (no trailing separator). The settings are shared by both editions.
// The settings folder, under the user's data folder.
QString SettingsDir();
// Where the older version-2 program kept its settings.
QString SettingsDir2to4();
// The version-2 program's settings file ("kvd.ini") in that folder.
QString KR2IniPath();
// The export template settings: "Export Template Settings" in the settings
// folder, "Brevane Template Settings" in the budgeting edition.
QString ExportTemplateSettingsDir();
// The user's documents folder + "/Karvell Files", its backups and program
// templates.
QString DefaultDocsPath();
QString DefaultBackupsPath();
QString DefaultProgramTemplatesPath();
// The installed data folder (the build's share/karvell during development),
// holding "ImportSchema", "Audio Files", "XLSX Templates" and
// "Documentation".
QString CommonFilesPath();
// The host of the program's own XML namespaces ("http://" + host +
// "/ImportSchema" for work data, "/BillSchema" for electronic bills).
inline constexpr char16_t MakerWebHost[] = u"www.karvell.co.uk";
QString AudioFilesPath();
QString XLSXTemplatesPath();

} // namespace kr
