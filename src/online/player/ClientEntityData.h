#pragma once

#include <functional>

#include "base/Event.h"
#include "engine/routine/Routine.h"
#include "shared/api/EntityRecords.h"
#include "shared/player/EntityData.h"

namespace Halvex {

class HalvexProfile;

/// Holds the two records that other players see of this one, and keeps the local profile in step with them. Callers
/// change a record in place, and then save it; the backend learns of that at the next sync.
class ClientEntityData : public Owner {
public:
    ProfileEntityData& Data() { return _data; }
    ReadOnlyEntityData& ReadOnlyData() { return _readOnlyData; }

    /// A default record made here is not stored until the first save.
    void LoadDataFromStorage();
    void Save();
    void SaveReadOnly();
    void SaveLocally() const;
    /// Takes up a name that the backend has accepted.
    void SaveDisplayName(std::string name);

    /// Asks for the backend's copies, and ends a frame later without waiting for them.
    Routine SyncWithRemote();
    void UploadToRemote();

    Event<> OnClientEntityDataSaved;

private:
    void FinishSave(const std::function<void(HalvexProfile&)>& refresh);
    void OnEntityProfile(const EntityProfile& profile);
    void ProcessEntityObject(EntityProfile profile);
    void Merge(ProfileEntityData remote);

    ProfileEntityData _data;
    ReadOnlyEntityData _readOnlyData;
};

}  // namespace Halvex
