/*
 * Creates the router on first call and returns it thereafter.
 */
#include "SignalRouter.h"

SignalRouter* SignalRouter::instance() {
    static SignalRouter* router = new SignalRouter;
    return router;
}
