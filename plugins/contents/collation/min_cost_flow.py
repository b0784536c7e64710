"""Successive-shortest-path minimum cost flow (integer capacities, non-negative costs)."""
import heapq


class MinCostFlow:
    def __init__(self):
        self.graph = []   # node -> list of edges [to, capacity, cost, index of the reverse edge]

    def node(self):
        self.graph.append([])
        return len(self.graph) - 1

    def edge(self, u, v, capacity, cost):
        """Adds u->v; returns a handle for flow()."""
        self.graph[u].append([v, capacity, cost, len(self.graph[v])])
        self.graph[v].append([u, 0, -cost, len(self.graph[u]) - 1])
        return u, len(self.graph[u]) - 1, capacity

    def flow(self, handle):
        u, i, capacity = handle
        return capacity - self.graph[u][i][1]

    def push(self, path_edges):
        """Pushes as much as fits along a path of handles (u, index, _) and returns the amount.
        Only valid for zero-cost paths before run(): it keeps every pushed path a shortest one."""
        amount = min(self.graph[u][i][1] for u, i, _ in path_edges)
        for u, i, _ in path_edges:
            e = self.graph[u][i]
            e[1] -= amount
            self.graph[e[0]][e[3]][1] += amount
        return amount

    def run(self, source, sink, wanted):
        """Adds flow from source to sink, cheapest paths first, until this call has added `wanted`
        units or no path is left."""
        n = len(self.graph)
        potential = self._distances(source)
        sent = 0
        while sent < wanted:
            dist = [None] * n
            back = [None] * n
            dist[source] = 0
            heap = [(0, source)]
            while heap:
                d, u = heapq.heappop(heap)
                if d != dist[u]:
                    continue
                for i, (v, cap, c, _) in enumerate(self.graph[u]):
                    if cap <= 0 or potential[v] is None:
                        continue
                    nd = d + c + potential[u] - potential[v]
                    if dist[v] is None or nd < dist[v]:
                        dist[v] = nd
                        back[v] = (u, i)
                        heapq.heappush(heap, (nd, v))
            if dist[sink] is None:
                break
            for v in range(n):
                if dist[v] is not None and potential[v] is not None:
                    potential[v] += dist[v]
            amount, v = wanted - sent, sink
            while v != source:
                u, i = back[v]
                amount = min(amount, self.graph[u][i][1])
                v = u
            v = sink
            while v != source:
                u, i = back[v]
                e = self.graph[u][i]
                e[1] -= amount
                self.graph[v][e[3]][1] += amount
                v = u
            sent += amount

    def _distances(self, source):
        """Bellman-Ford distances in the residual graph (flow pushed so far may leave negative edges)."""
        dist = [None] * len(self.graph)
        dist[source] = 0
        changed = True
        while changed:
            changed = False
            for u, edges in enumerate(self.graph):
                if dist[u] is None:
                    continue
                for v, cap, c, _ in edges:
                    if cap > 0 and (dist[v] is None or dist[u] + c < dist[v]):
                        dist[v] = dist[u] + c
                        changed = True
        return dist
