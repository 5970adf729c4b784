#include "platform/Clipboard.h"
