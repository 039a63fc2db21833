#include "editor/editordocument.h"
#include "panels/layers/imagesform.h"
