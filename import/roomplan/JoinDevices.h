#pragma once

#include "import/roomplan/RaumplanerRoom.h"
#include "import/roomplan/ReviewRows.h"

#include <vector>

// The single devices of the selected rows (ascending row indexes) that can be joined into a combination, in
// list order. Devices of two rooms cannot be joined: after a message nothing is collected. Headings, lamps,
// joined combinations and devices of unknown type are passed over, each kind with a message.
std::vector<ReviewRowKey> CollectJoinableDevices(const std::vector<ReviewRow>& rows,
                                                 const std::vector<int>& selectedRows,
                                                 const std::vector<RaumplanerRoom>& rooms);

// Joins collected devices of one room into a combination of the quantity whose gang g is the device
// collected[gangChoices[g]]: each device gives up the quantity once for every gang that it fills. The new
// combination goes into the room just before the first collected device. Counts stop at the int range.
void JoinDevices(std::vector<RaumplanerRoom>& rooms, const std::vector<ReviewRowKey>& collected, int quantity,
                 const std::vector<int>& gangChoices);
