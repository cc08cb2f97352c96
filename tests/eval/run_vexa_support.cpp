// The headless runner of the end-to-end tests, shared with the headless host's own tests.
#include "../headless/run_vexa.cpp"
