#pragma once

// The original order of a re-invoiced order: the order of the occurrence report under which
// `pedido` was issued as a re-invoicing, followed back while that order is a re-invoicing itself;
// 0 when `pedido` is no re-invoicing. A chain that comes back to an order it passed stops there.
double RetornaPedidoOriginal(double pedido);
