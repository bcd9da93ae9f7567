#pragma once

// What the connected user may not do on list and record screens, read from the server each time a
// screen is shown or opened: a flag is set when the server says 1.
struct TPermissoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
TPermissoes LePermissoes();
