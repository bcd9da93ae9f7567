#pragma once

#include "SessionFixture.h"
#include "labels/Etiqueta.h"

#include <QString>
#include <QVariant>

namespace norva::test {

// A session on a fresh database, company 1, on the workstation "ESTACAOTESTE", with helpers that
// store label layouts.
class LabelFixture : public SessionFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Templates {
        QString dpi203, dpi300, dpi600;
    };
    // A template layout with the given data query and templates.
    void insertTemplateLayout(double id, const QString& sql, const Templates& templates, int active = 1);
    // A record layout: `records` lists, per record, its order, FIXO and fields.
    struct Field {
        QString type, content, format;
        QVariant size;
        int dropsEmptySpace = 0;
    };
    struct Record {
        int order = 1;
        int fixed = 0;
        QList<Field> fields;
    };
    void insertRecordLayout(double id, const QString& sql, const QList<Record>& records, int active = 1);
    // The workstation's printer resolution ("1", "2", "3").
    void setResolution(const QString& resolution);
    // Runs a statement on the session with named parameters.
    void exec(const QString& sql, const QVariantMap& parameters = {});
    QString value(const QString& sql) const { return db->scalar(sql); }
    // A request for one label of layout `idLayout` to `port`, without box number, for company 1.
    static TEtiqueta singleLabelRequest(double idLayout, const QString& port);
};

} // namespace norva::test
