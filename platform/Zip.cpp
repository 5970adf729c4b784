#include "platform/Zip.h"
