// Checking an XML file against an XML schema before it is imported or
// uploaded.
//
// Schemas come only from the program's own schema folder; neither the file
// nor the schema may reach the network, and the file's external entities and
// DTDs are never read.
#pragma once

#include <QtCore/QString>

// The program's schema folder: "ImportSchema" in its data folder.
QString DefaultSchemaFolder();

// Validates XMLFile against SchemaFile, a file of SchemaFolder (a name, or a
// path inside that folder), whose target namespace must be Namespace. Every
// failure is shown through the prompt service and gives false.
bool ValidateXMLFile(const QString& SchemaFile, const QString& XMLFile, const QString& Namespace,
                     const QString& SchemaFolder = DefaultSchemaFolder());

// Checks Bytes, an XML document in memory, the same way without prompting:
// false with the first reason (and its line) in Reason when the schema cannot
// be loaded or the document does not match it.
bool ValidateXMLBytes(const QString& SchemaFile, const QByteArray& Bytes, const QString& Namespace,
                      QString* Reason = nullptr, const QString& SchemaFolder = DefaultSchemaFolder());
