// Compiled by the layer tests only: the header named by ZEMO_PROBE, seen with the include path
// a library gets from the layers it links.
#include ZEMO_PROBE
