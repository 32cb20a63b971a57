#pragma once
// Joins the scenery to physics: once installed, a Terrain with `collider` set gets a matching
// height-field collider on its object (unless the object has one already), kept in step by
// Terrain::rebuild(), and a Vegetation with `trunkColliders` set gets a capsule collider per tree
// trunk on a child object "Tree Trunk <n>" tagged "Wall". Install before scenes are built.
namespace mh {

void installSceneryColliders();

}  // namespace mh
