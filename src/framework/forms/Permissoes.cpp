/*
 * Reads three restriction flags in one server query; coalesce turns a null into 0, so a flag is
 * set only when the server returns exactly 1.
 */
#include "Permissoes.h"

#include "platform/database/Query.h"

TPermissoes LePermissoes() {
    norva::Query q;
    q.setSql(QStringLiteral("SELECT coalesce(pkg_norva.get_no_insert(), 0) NO_INSERT, "
                            "coalesce(pkg_norva.get_no_update(), 0) NO_UPDATE, "
                            "coalesce(pkg_norva.get_no_delete(), 0) NO_DELETE"));
    q.open();
    TPermissoes p;
    p.NO_Insert = q.asInteger(QStringLiteral("NO_INSERT")) == 1;
    p.NO_Update = q.asInteger(QStringLiteral("NO_UPDATE")) == 1;
    p.NO_Delete = q.asInteger(QStringLiteral("NO_DELETE")) == 1;
    return p;
}
