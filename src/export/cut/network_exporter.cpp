#include "export/cut/network_exporter.h"

namespace tarnwick {

namespace {

// One for its record, and one at either end for both the rings and the turns.
constexpr int64_t STEPS_PER_SEGMENT = 5;

class CNetworkExporter {
 public:
  CNetworkExporter(const CRoadNetwork& source, const CIdTable& segments, CRoadNetwork& target,
                   const ObjectRef<CStore>& scratch, CExportProgressSink& progress)
      : source_(source),
        segments_(segments),
        target_(target),
        scratch_(scratch),
        progress_(progress),
        aliases_(source.AliasCount(), scratch) {}

  bool Run() {
    progress_.SetTotal(STEPS_PER_SEGMENT * segments_.Count() + source_.AliasCount() +
                           source_.GetAnnotationTable().Count(),
                       CExportProgressSink::COARSE);
    for (const auto pass : {&CNetworkExporter::CopySegments, &CNetworkExporter::LinkRings,
                            &CNetworkExporter::CopyAliases, &CNetworkExporter::CopyTurns}) {
      if (!(this->*pass)()) return false;
      target_.IncrementCounter();
    }
    return CopyAnnotations();
  }

 private:
  // The source's signed id of a segment of the target.
  int32_t SourceOf(int32_t id) const {
    const int32_t source_id = segments_.Read(CRoadNetwork::IndexOf(id)) + 1;
    return id < 0 ? -source_id : source_id;
  }

  // 0 for what is left out.
  int32_t MapId(int32_t id) const {
    if (!source_.IsAlias(id)) return RenumberSegment(segments_, id);
    const int32_t rank = aliases_.LowerBound(id - source_.FirstAliasId());
    return rank == CIdTable::ABSENT ? 0 : target_.FirstAliasId() + rank;
  }

  CIntArray MapIdList(const CIntArray& ids) const {
    CIntArray kept;
    for (const int32_t id : ids) {
      if (const int32_t mapped = MapId(id); mapped != 0) kept.Append(mapped);
    }
    return kept;
  }

  bool CopySegments() {
    for (int32_t id = 1; id <= segments_.Count(); ++id) {
      target_.AppendSegment(source_.ReadSegment(SourceOf(id)));
      if (!progress_.Step()) return false;
    }
    return true;
  }

  CIntArray CollectNodeRing(int32_t source_id) const {
    CIntArray members = {source_id};
    source_.WalkRing(source_id, source_.NextAroundNode(source_id),
                     [&](int32_t member, const SegmentRecord&) { members.Append(member); });
    CIntArray ring = MapIdList(members);
    RotateToCanonicalOrder(ring);
    return ring;
  }

  bool LinkRings() {
    const ObjectRef<CBitSet> first_points = CreateBitSet(segments_.Count(), scratch_);
    const ObjectRef<CBitSet> last_points = CreateBitSet(segments_.Count(), scratch_);
    const auto linked = [&](int32_t id) -> CBitSet& {
      return id > 0 ? *first_points : *last_points;
    };
    for (int32_t segment = 1; segment <= segments_.Count(); ++segment) {
      for (const int32_t id : {segment, -segment}) {
        if (!linked(id).Test(segment - 1)) {
          const CIntArray ring = CollectNodeRing(SourceOf(id));
          target_.LinkRing(ring.Span());
          for (const int32_t member : ring) linked(member).Set(CRoadNetwork::IndexOf(member));
        }
        if (!progress_.Step()) return false;
      }
    }
    return true;
  }

  bool CopyAliases() {
    for (int32_t index = 0; index < source_.AliasCount(); ++index) {
      if (const int32_t id = MapId(source_.ResolveAlias(source_.FirstAliasId() + index)); id != 0) {
        target_.AppendAlias(id);
        aliases_.AddUnique(index);
      }
      if (!progress_.Step()) return false;
    }
    return true;
  }

  void CopyTurnList(int32_t source_id, int32_t id) {
    target_.StoreTurns(id, MapIdList(source_.GetSuccessors(source_id, /*forward=*/true)).Span());
  }

  bool CopyTurns() {
    for (int32_t id = -segments_.Count(); id <= segments_.Count(); ++id) {
      if (id == 0) continue;
      if (source_.HasStoredTurns(SourceOf(id))) CopyTurnList(SourceOf(id), id);
      if (!progress_.Step()) return false;
    }
    for (int32_t rank = 0; rank < aliases_.Count(); ++rank) {
      CopyTurnList(source_.FirstAliasId() + aliases_.Read(rank), target_.FirstAliasId() + rank);
    }
    return true;
  }

  bool CopyAnnotations() {
    const CRoadAnnotationTable& annotations = source_.GetAnnotationTable();
    for (int32_t index = 0; index < annotations.Count(); ++index) {
      const RoadAnnotation annotation = annotations.ReadRecord(index);
      const CIntArray kept = MapIdList(annotation.segments);
      if (kept.Count() == annotation.segments.Count()) {
        target_.GetAnnotationTable().Append({annotation.kind, kept, annotation.text});
      }
      if (!progress_.Step()) return false;
    }
    return true;
  }

  const CRoadNetwork& source_;
  const CIdTable& segments_;
  CRoadNetwork& target_;
  ObjectRef<CStore> scratch_;
  CExportProgressSink& progress_;
  CIdTable aliases_;  // indexes in the source, filled in order
};

}  // namespace

int32_t RenumberSegment(const CIdTable& segments, int32_t id) {
  const int32_t index = segments.LowerBound(CRoadNetwork::IndexOf(id));
  if (index == CIdTable::ABSENT) return 0;
  return id < 0 ? -(index + 1) : index + 1;
}

bool ExportNetwork(const CRoadNetwork& source, const CIdTable& segments, CRoadNetwork& target,
                   const ObjectRef<CStore>& scratch, CExportProgressSink& progress) {
  return CNetworkExporter(source, segments, target, scratch, progress).Run();
}

}  // namespace tarnwick
