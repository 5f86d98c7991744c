#ifndef VYINITORDER_H
#define VYINITORDER_H

// The plug-in's statics are built at load in a fixed order, whatever the link
// order of their units, and destroyed in the reverse order at unload:
//   1. the validator settings keys
//   2. the customize dialog's statics (block stacks, current activity
//      layout, the customize action's event type)
//   3. the plug-in definition
//   4. the class factories, in registration order
// Use VY_INIT(step) on each such namespace-scope static.
#define VY_INIT_VALIDATOR_KEYS 1010
#define VY_INIT_CUSTOMIZE 1020
#define VY_INIT_DEFINITION 1030
#define VY_INIT_FACTORIES 1040

#define VY_INIT(step) __attribute__((init_priority(step)))

#endif
